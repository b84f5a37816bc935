// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The command that starts this program, for its autostart entry: the name in PATH
// when that leads to this very program (/usr/bin/Geburtstage of a packaged
// install, which an upgrade keeps), else the program's own path.
QString startCommand();
