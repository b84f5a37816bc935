// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace wecker {

// The documents folder the settings store names ("Personal") followed by
// "/Wecker/", created with any missing parents. A failed creation is not
// reported here: the first file written there reports it.
QString weckerDataFolder();

} // namespace wecker
