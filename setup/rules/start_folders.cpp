#include "start_folders.h"

#include "platform/folders.h"
#include "platform/registry.h"

namespace {

std::optional<QString> plainString(const RegistryKey& key, const QString& name) {
    if (key.valueType(name) != ValueType::String)
        return std::nullopt;
    return key.readString(name);
}

} // namespace

StartFolders readStartFolders() {
    StartFolders found;
    found.commonPrograms = folders::commonPrograms();
    found.commonDesktop = folders::desktop();

    if (const auto key = RegistryKey::openReadOnly(
            Hive::LocalMachine,
            "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders")) {
        if (const auto programs = plainString(*key, "Common Programs"))
            found.commonPrograms = *programs;
        if (const auto desktop = plainString(*key, "Common Desktop"))
            found.commonDesktop = *desktop;
    }
    if (const auto key = RegistryKey::openReadOnly(Hive::LocalMachine,
                                                   "SOFTWARE\\Microsoft\\Windows\\CurrentVersion"))
        found.programFiles = plainString(*key, "ProgramFilesDir");
    if (const auto key = RegistryKey::openReadOnly(Hive::LocalMachine,
                                                   "SYSTEM\\ControlSet001\\Control\\Nls\\Language"))
        found.german = plainString(*key, "InstallLanguage") == QString("0407");
    return found;
}
