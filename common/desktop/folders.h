// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where the Windows folders of the programs live on this system. The per-user side
// follows HOME and the XDG variables; the machine-wide side moves below
// $QUENDRIX_SYSTEM_ROOT when that is set (tests), else it is the real system.
namespace folders {

// The user's documents folder ("Personal").
QString documents();
// The user's desktop ("Desktop").
QString desktop();
// $XDG_DATA_HOME ("Local AppData").
QString localAppData();
// $XDG_CONFIG_HOME.
QString userConfig();
// The per-user autostart folder: $XDG_CONFIG_HOME/autostart.
QString userAutostart();
// A per-user folder for sockets, only the user may enter it.
QString runtime();

// A path of the machine-wide side: "/" + relative, or below the test root.
QString system(const QString& relative);
// "/opt" ("ProgramFilesDir").
QString programFiles();
// "/usr/local/share/applications" ("Common Programs").
QString commonPrograms();
// "/etc/xdg/autostart" ("Common Startup").
QString commonStartup();
// "/var/lib/Quendrix", home of the machine-wide settings store.
QString machineStore();

// "0407" when the locale (LC_ALL, LC_MESSAGES, LANG, the first one set) starts
// with "de", else "0409".
QString installLanguage();

} // namespace folders
