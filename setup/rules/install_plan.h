// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "package_description.h"

#include "settings/registry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace setup {

// The program files have no ".exe" here; the uninstaller is "Uninstall".
inline const QString uninstallerFile = QStringLiteral("Uninstall");

// B: PROGRAMMEXE without a final four-character extension such as ".exe", else
// the whole name. Empty when that would be empty or PROGRAMMEXE names a path: B
// names a key below "Uninstall" and a Run value, so it must be one plain name.
std::optional<QString> baseName(const QString& programmExe);

// T as the install uses it: the folder field's text judged by the POSIX rules,
// without "." components or doubled "/", ending in "/". None, so that nothing is
// installed, unless the text is an absolute folder without "..", ending in "/"
// within the field's 255 characters, strictly below the program files folder and
// other than the maker's folder there (an install there could never be removed).
std::optional<QString> installFolder(const QString& fieldText, const QString& programFiles);

// Whether every name the package gives may stand where the install puts it: the
// program file and PROGRAMMNAME plain names (they name files and folders of the
// menu and the desktop), every file entry a relative path without "..", every
// shortcut entry's name a plain name, and every shortcut's target and SYMBOL a
// file within T. PROGRAMMEXE, PROGRAMMNAME, shortcut names and the names of
// file entries may not begin with ".": the removal passes over such names and
// could never take them away again.
bool packageStaysInItsFolders(const PackageDescription& package);

// A file of the package, as the progress line shows it and where it goes.
struct FileCopy {
    QString progressText;
    QString source;       // relative to the package folder
    QString relative;     // below T
    bool program = false; // the program file or the uninstaller, installed to run
};

// The program, the uninstaller, then each file entry (without ">") in list order.
// "\" as written on Windows separates folders.
QList<FileCopy> filesToCopy(const PackageDescription& package);

struct RegistryValue {
    QString name; // empty: the key's default value
    ValueType type = ValueType::String;
    QString text;
    quint32 number = 0;
    bool operator==(const RegistryValue&) const = default;
};

struct RegistryEntry {
    QString key;                 // below HKEY_LOCAL_MACHINE
    QList<RegistryValue> values; // in the order they are written
    bool operator==(const RegistryEntry&) const = default;
};

// T followed by PROGRAMMEXE: the Run value's data and the shortcuts' target.
QString installedProgram(const PackageDescription& package, const QString& target);
RegistryEntry appPathEntry(const PackageDescription& package, const QString& target);
RegistryEntry uninstallEntry(const PackageDescription& package, const QString& target,
                             const QString& base);

// One shortcut, the arguments of makelink.
struct Shortcut {
    QString linkFile;
    QString target;
    QString arguments;
    QString icon;
    QString description;
    bool operator==(const Shortcut&) const = default;
};

// S: the package's folder in the menu of all users, ending in "/".
QString menuFolder(const QString& commonPrograms, const PackageDescription& package);

// The program's shortcut in S, on the desktop when wanted, then one per LINK entry
// ("name>file;arguments;description"); entries without both ";" make none.
QList<Shortcut> shortcuts(const PackageDescription& package, const QString& target,
                          const QString& menu, const QString& desktop, bool onDesktop);

// The shortcuts of an older layout, removed on every run, and their folder.
struct OldShortcuts {
    QStringList files;
    QString folder;
};
std::optional<OldShortcuts> oldShortcuts(const QString& commonPrograms,
                                         const PackageDescription& package);

} // namespace setup
