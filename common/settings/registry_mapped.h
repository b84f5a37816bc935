// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/desktop_entry.h"
#include "settings/registry_types.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The keys that are not stored but mapped onto the system (see registry.h).
namespace registry_detail {

enum class Mapping {
    None,
    // HKCU ...\CurrentVersion\Run: one XDG autostart entry per value.
    Autostart,
    // Read-only keys whose values all come from folders.h; no subkeys.
    Fixed,
    // HKLM Software\Microsoft\Windows\CurrentVersion: a stored key whose
    // "ProgramFilesDir" is mapped (read-only).
    StoredWithFixed,
};

// How the key (components in any case) is served.
Mapping mappingOf(Hive hive, const QStringList& key);
// True when the key lies below a key of Mapping Autostart or Fixed: such keys
// neither exist nor can be created.
bool belowMappedKey(Hive hive, const QStringList& key);
// True for a mapped key and for every key above one: they always exist.
bool alwaysExists(Hive hive, const QStringList& key);
// Names of the mapped keys (or keys above them) directly below the key.
QStringList mappedSubKeyNames(Hive hive, const QStringList& key);

// The mapped values of a key of Mapping Fixed or StoredWithFixed.
QStringList fixedValueNames(Hive hive, const QStringList& key);
std::optional<QString> fixedValue(Hive hive, const QStringList& key, const QString& name);

// A value name that can be a file name of its own: not empty, no "/", not
// starting with ".", no control character (NUL, newline, ...).
bool isPlainEntryName(const QString& name);
// The Exec command of the autostart entry (any case of the name); empty when the
// name is not plain, the entry is missing, hidden or switched off.
std::optional<QString> readAutostart(const QString& name);
// Writes the entry atomically, replacing one of the same name in any case.
// False for a name that is not plain or a command with a control character
// other than tab, CR or LF.
bool writeAutostart(const QString& name, const QString& command);
// Removes the entry in every case of its name; a missing one is no error.
bool deleteAutostart(const QString& name);
QStringList autostartNames();

// A Run value's command becomes an autostart entry. A command line the rules
// accept as it is (say "wecker --leise") is written as it is; any other command,
// a program's path above all, is one quoted word. An existing file counts as a
// program path even where it would pass as a command line.
bool isCommandLine(const QString& command);
DesktopEntry autostartEntry(const QString& name, const QString& command);
// The command back from an Exec value: the quoted word without its quotes when
// that is all the Exec holds, else the Exec as it stands ("%%" as "%").
QString autostartCommand(const QString& exec);

} // namespace registry_detail
