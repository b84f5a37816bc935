// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace geburtstage {

// An ETag as a server gives it, in a header or a listing, without the blanks
// around it; empty when it holds a blank or a control character, which would
// break the If-Match it goes back in and the record line it is kept on.
QByteArray entityTag(const QByteArray& given);

} // namespace geburtstage
