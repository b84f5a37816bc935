// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/install_language.h"

#include "settings/registry.h"
#include "settings/store_keys.h"

// Reads one value from the machine hive through a read-only key; a key that does not open or a
// value of another type gives false.
bool installLanguageIsGerman() {
    const auto key = RegistryKey::openReadOnly(Hive::LocalMachine, store_keys::language);
    return key && key->valueType("InstallLanguage") == ValueType::String &&
           key->readString("InstallLanguage") == QString("0407");
}
