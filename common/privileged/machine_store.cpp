// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine_store.h"

#include "root_side.h"

#include "settings/registry_store.h"
#include "settings/store_keys.h"

#include <QFile>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace privileged {

namespace {

using registry_detail::RegistryStore;
using registry_detail::StoredValue;

// Only the constant parent path is split at its backslashes. The name is appended as a single
// element, so a backslash in it makes no further level.
QStringList keyOf(MachineEntry entry, const std::string& name) {
    const char* parent = entry == MachineEntry::AppPath     ? store_keys::appPaths
                         : entry == MachineEntry::Uninstall ? store_keys::uninstall
                                                            : store_keys::wowUninstall;
    return QString::fromLatin1(parent).split('\\') + QStringList{QString::fromUtf8(name)};
}

// 022 are the write bits of group and others: mode 0755 passes, 0775 leaves 020 and fails. The
// owner is compared with the effective user, which is root only when the process runs as root.
bool isRootsAlone(const struct stat& info) {
    return info.st_uid == ::geteuid() && (info.st_mode & 022) == 0;
}

// Nothing in the store can have been planted: the folder, and the database and its
// journal where they are, are root's and writable by nobody else. A file made
// while the folder was open to others stays theirs when it is closed, and a
// journal left there would be played back into the database.
bool isOnlyRoots(const std::string& folder) {
    struct stat info {};
    // lstat does not follow links, so a symbolic link in place of the folder fails the directory
    // test, even when it leads to a folder that would pass.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || !isRootsAlone(info))
        return false;
    for (const char* file : {"/registry.db", "/registry.db-journal"}) {
        if (::lstat((folder + file).c_str(), &info) != 0) {
            // A missing database or journal is fine, as in a new store. Any other error means the
            // file could not be judged, and that counts as a refusal.
            if (errno != ENOENT)
                return false;
        } else if (!S_ISREG(info.st_mode) || !isRootsAlone(info)) {
            return false;
        }
    }
    return true;
}

std::unique_ptr<RegistryStore> openStore(const std::string& folder) {
    std::error_code ignored;
    // The error can be ignored because a folder that could not be made fails the check below. That
    // check has to come before the store is opened, since opening is what could play back a
    // journal.
    std::filesystem::create_directories(folder, ignored);
    if (!isOnlyRoots(folder))
        return nullptr;
    return RegistryStore::openForWriting(Hive::LocalMachine, QFile::decodeName(folder.c_str()));
}

// A value that is missing and one of another type look the same to the caller: both give nothing.
std::optional<QString> textValue(RegistryStore& store, const QStringList& key, const char* name) {
    const std::optional<StoredValue> value = store.value(key, QString::fromLatin1(name));
    if (!value || value->type != registry_detail::TypeString)
        return std::nullopt;
    return value->text;
}

} // namespace

bool isEntryValue(MachineEntry entry, const std::string& valueName, ValueKind kind) {
    // The empty name is the key's default value.
    if (entry == MachineEntry::AppPath)
        return kind == ValueKind::Text && (valueName.empty() || valueName == "Path");
    // The 32-bit uninstall entry has no values that pass here; it is only looked up by
    // readProductEntry() or named for deletion.
    if (entry != MachineEntry::Uninstall)
        return false;
    if (valueName == "EstimatedSize")
        return kind == ValueKind::Number;
    for (const char* text : {"DisplayName", "DisplayIcon", "DisplayVersion", "InstallLocation",
                             "UninstallString", "Publisher", "HelpLink"}) {
        if (valueName == text)
            return kind == ValueKind::Text;
    }
    return false;
}

// Opens the store anew for each step, so ownership and modes are checked again each time. Any
// action other than DeleteMachineEntry is treated as setting a value.
bool performStoreStep(const Step& step, const std::string& storeFolder) {
    const std::unique_ptr<RegistryStore> store = openStore(storeFolder);
    if (!store)
        return false;
    const QStringList key = keyOf(step.entry, step.key);
    if (step.action == Action::DeleteMachineEntry)
        return store->deleteTree(key);
    StoredValue value;
    if (step.kind == ValueKind::Number) {
        value.type = registry_detail::TypeDWord;
        value.number = step.number;
    } else {
        value.text = QString::fromUtf8(step.bytes);
    }
    // The key comes first; if it cannot be created, no value is written and the step fails.
    return store->createKey(key) && store->setValue(key, QString::fromUtf8(step.valueName), value);
}

std::optional<ProductEntry> readProductEntry(const std::string& storeFolder,
                                             const std::string& key) {
    struct stat file {};
    const std::string database = storeFolder + "/registry.db";
    // The database must already exist, because the store is opened for writing below and a mere
    // lookup should not bring one about. For the same reason this does not go through openStore(),
    // which makes the folder.
    if (!isSafeName(key) || ::lstat(database.c_str(), &file) != 0 || !isOnlyRoots(storeFolder))
        return std::nullopt;
    const std::unique_ptr<RegistryStore> store =
        RegistryStore::openForWriting(Hive::LocalMachine, QFile::decodeName(storeFolder.c_str()));
    if (!store)
        return std::nullopt;
    for (const MachineEntry entry : {MachineEntry::Uninstall, MachineEntry::WowUninstall}) {
        const QStringList path = keyOf(entry, key);
        // The first key that exists decides. If the 64-bit entry is there without a DisplayName,
        // that field stays empty and is not filled from the 32-bit entry.
        if (store->keyExists(path))
            return ProductEntry{textValue(*store, path, "DisplayName"),
                                textValue(*store, path, "UninstallString")};
    }
    return std::nullopt;
}

} // namespace privileged
