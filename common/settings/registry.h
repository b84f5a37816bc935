// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/registry_types.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The typed settings store that stands where the programs expect the registry.
// HKEY_CURRENT_USER lives in $XDG_CONFIG_HOME/Quendrix/, HKEY_LOCAL_MACHINE in
// folders::machineStore() (writable by root only). Key paths use "\" like the
// names the programs use and are matched without regard to case.
//
// Some keys are not stored but mapped onto the system:
// - HKCU "Software\Microsoft\Windows\CurrentVersion\Run": each value is an XDG
//   autostart entry $XDG_CONFIG_HOME/autostart/NAME.desktop whose Exec is the data.
// - HKCU "...\Explorer\Shell Folders" ("Personal", "Desktop", "Local AppData") and
//   HKLM "...\Explorer\Shell Folders" ("Common Programs", "Common Startup",
//   "Common Desktop"): read-only strings from folders.h.
// - HKLM "Software\Microsoft\Windows\CurrentVersion" "ProgramFilesDir" and
//   HKLM "SYSTEM\ControlSet001\Control\Nls\Language" "InstallLanguage"
//   ("CurrentControlSet" answers the same).
// The Run key takes only plain strings, and refuses value names that are no plain
// file name (empty, with "/", starting with ".", with a control character). The
// other mapped values are read-only; the rest of the CurrentVersion key (App
// Paths, Uninstall, ...) is stored as usual. Mapped keys and the keys above them
// always exist and cannot be deleted; Run, Shell Folders and Language have no
// subkeys. Store layout: registry_store.h; the keys named here: store_keys.h.
class RegistryBackend;

class RegistryKey {
public:
    ~RegistryKey();
    RegistryKey(RegistryKey&&) noexcept;
    RegistryKey& operator=(RegistryKey&&) noexcept;

    // Empty when the key does not exist or the store cannot be read.
    static std::optional<RegistryKey> openReadOnly(Hive hive, const QString& path);
    // Empty when the key is missing and create is false, when the store cannot be
    // written (no rights), or when a new key's name holds a control character or
    // "]", which no export could hold.
    static std::optional<RegistryKey> openForWriting(Hive hive, const QString& path, bool create);

    ValueType valueType(const QString& name) const;
    // Each read answers only for a value of its own type.
    std::optional<QString> readString(const QString& name) const;
    std::optional<QString> readExpandString(const QString& name) const;
    std::optional<quint32> readDWord(const QString& name) const;

    // False when the key was opened read-only, the name holds a control character
    // (no export could hold it) or the write failed.
    bool writeString(const QString& name, const QString& data);
    bool writeExpandString(const QString& name, const QString& data);
    bool writeDWord(const QString& name, quint32 data);
    // A missing value is no error.
    bool deleteValue(const QString& name);

    QStringList valueNames() const;
    QStringList subKeyNames() const;

private:
    explicit RegistryKey(std::unique_ptr<RegistryBackend> backend);
    std::unique_ptr<RegistryBackend> backend;
};

// Removes the key with all its subkeys and values. False when it did not exist
// or could not be removed.
bool deleteRegistryTree(Hive hive, const QString& path);
