/*
 * Reads the language from the machine-wide store; a key that cannot be opened or a value of
 * another type counts as not German.
 */
#include "platform/install_language.h"

#include "platform/registry.h"
#include "platform/store_keys.h"

bool installLanguageIsGerman() {
    const auto key = RegistryKey::openReadOnly(Hive::LocalMachine, store_keys::language);
    return key && key->valueType("InstallLanguage") == ValueType::String &&
           key->readString("InstallLanguage") == QString("0407");
}
