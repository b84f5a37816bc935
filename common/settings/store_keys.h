// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The keys of the settings store that more than one part of the system names,
// each in one spelling. The store matches keys without regard to case (see
// registry.h); these spellings are the ones new keys are created with.
namespace store_keys {

// HKCU: one value per program started at login.
inline constexpr char run[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// HKCU: the user's folders ("Personal", "Desktop", "Local AppData").
inline constexpr char userShellFolders[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// HKLM: "ProgramFilesDir", and the keys of installed programs below it.
inline constexpr char currentVersion[] = "Software\\Microsoft\\Windows\\CurrentVersion";
// HKLM: the folders of all users ("Common Programs", "Common Startup", ...).
inline constexpr char machineShellFolders[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
// HKLM: "InstallLanguage"; "CurrentControlSet" is the usual alias of "ControlSet001".
inline constexpr char language[] = "SYSTEM\\ControlSet001\\Control\\Nls\\Language";
inline constexpr char currentLanguage[] = "SYSTEM\\CurrentControlSet\\Control\\Nls\\Language";

// HKLM: the application path entries, one named by each program file.
inline constexpr char appPaths[] = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths";
inline QString appPath(const QString& programFile) {
    return QString::fromLatin1(appPaths) + '\\' + programFile;
}

// HKLM: a program's uninstall entry, and where 32-bit installers put theirs.
inline constexpr char uninstall[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
inline constexpr char wowUninstall[] =
    "Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
inline QString uninstallEntry(const QString& name) {
    return QString::fromLatin1(uninstall) + '\\' + name;
}
inline QString wowUninstallEntry(const QString& name) {
    return QString::fromLatin1(wowUninstall) + '\\' + name;
}

// HKCU: the maker's key, and a program's own settings below it.
inline constexpr char maker[] = "Software\\Quendrix";
inline QString program(const QString& name) {
    return QString::fromLatin1(maker) + '\\' + name;
}

} // namespace store_keys
