// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/registry_types.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct sqlite3;

namespace registry_detail {

// The value types with the numbers Windows gives them.
enum StoredType : int { TypeString = 1, TypeExpandString = 2, TypeDWord = 4 };

struct StoredValue {
    int type = TypeString;
    QString text;       // TypeString, TypeExpandString
    quint32 number = 0; // TypeDWord
};

// One hive's SQLite file: $XDG_CONFIG_HOME/Quendrix/registry.db for HKCU,
// folders::machineStore()/registry.db for HKLM.
//
// Schema (one row per key, one per value; a key is named by its full path):
//   keys(path PRIMARY KEY, parent, name)
//     path   the key's full path, lower-cased, components joined by "\";
//            the hive's root key is "" and has no row, it always exists
//     parent the parent's path in the same form
//     name   the last component in the case of its first creation (for listing)
//   vals(key, lname, name, type, data) PRIMARY KEY (key, lname)
//     key    keys.path of the owning key ("" for the root)
//     lname  the value name lower-cased, name as first written; "" is the default value
//     type   1 REG_SZ, 2 REG_EXPAND_SZ, 4 REG_DWORD; data text or integer
// A subtree is the key's row plus every path in [path + "\", path + "]"), since
// "]" follows "\" in byte order.
//
// Rollback journal (not WAL), so that users who may only read the machine store
// need no write access to a -shm file. Every change is one BEGIN IMMEDIATE
// transaction and every connection waits up to 10 s for a lock, so several
// processes may write at once and nothing is lost.
class RegistryStore {
public:
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    static QString filePath(Hive hive);
    // Null when the file does not exist or cannot be opened. The connection may
    // still turn out read-only; writes through it then fail.
    static std::unique_ptr<RegistryStore> openForReading(Hive hive);
    // Creates the folder, the file and the tables when missing. Null when the
    // store cannot be written.
    static std::unique_ptr<RegistryStore> openForWriting(Hive hive);
    // The same in the given folder instead of the hive's own: the root side names
    // the machine store's folder once, when it starts.
    static std::unique_ptr<RegistryStore> openForWriting(Hive hive, const QString& folder);

    // Components in any case; empty names are not allowed (the caller drops them).
    bool keyExists(const QStringList& key);
    // Creates the key and its missing parents; existing ones keep their case.
    bool createKey(const QStringList& key);
    std::optional<StoredValue> value(const QStringList& key, const QString& name);
    // False when the key does not exist (any more) or the write fails.
    bool setValue(const QStringList& key, const QString& name, const StoredValue& value);
    // True also when the value was missing; false when the write fails.
    bool deleteValue(const QStringList& key, const QString& name);
    QStringList valueNames(const QStringList& key);
    QStringList subKeyNames(const QStringList& key);
    // False for the root, for a missing key and on failure.
    bool deleteTree(const QStringList& key);

private:
    explicit RegistryStore(sqlite3* db);
    sqlite3* db;
};

// The lower-cased form by which keys and value names are matched.
QString folded(const QString& text);
QString foldedPath(const QStringList& key);

} // namespace registry_detail
