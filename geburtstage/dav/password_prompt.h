// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace geburtstage {

// Asks for the password on the terminal without showing what is typed; without a
// terminal takes the first line of standard input, as "sudo -S" does. Empty when
// nothing came.
QString askPassword(const QString& prompt);

} // namespace geburtstage
