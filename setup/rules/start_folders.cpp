// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start_folders.h"

#include "desktop/folders.h"
#include "settings/install_language.h"
#include "settings/registry.h"
#include "settings/store_keys.h"

namespace setup {

namespace {

// Collects the common menu and desktop folders, the program files folder and the install language.
// Values from the store pass through plainString, which lets only those of type String replace
// what is already set.
std::optional<QString> plainString(const RegistryKey& key, const QString& name) {
    if (key.valueType(name) != ValueType::String)
        return std::nullopt;
    return key.readString(name);
}

} // namespace

StartFolders readStartFolders() {
    StartFolders found;
    // The fallbacks come first, so a key that cannot be opened, or one unusable value, leaves the
    // folder concerned filled.
    found.commonPrograms = folders::commonPrograms();
    found.commonDesktop = folders::desktop();

    if (const auto key =
            RegistryKey::openReadOnly(Hive::LocalMachine, store_keys::machineShellFolders)) {
        if (const auto programs = plainString(*key, "Common Programs"))
            found.commonPrograms = *programs;
        if (const auto desktop = plainString(*key, "Common Desktop"))
            found.commonDesktop = *desktop;
    }
    // There is no fallback here: programFiles stays empty, and the form then keeps its own text.
    if (const auto key = RegistryKey::openReadOnly(Hive::LocalMachine, store_keys::currentVersion))
        found.programFiles = plainString(*key, "ProgramFilesDir");
    found.german = installLanguageIsGerman();
    return found;
}

} // namespace setup
