// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start_data.h"

#include "base/posix_path.h"
#include "contained_files/install_layout.h"
#include "desktop/folders.h"
#include "settings/install_language.h"
#include "settings/registry.h"
#include "settings/store_keys.h"

#include <optional>

namespace uninstall {

namespace {

// Stands for the local application data, and for I, when the store has no
// value: a folder of no program.
QString placeholderFolder() {
    return folders::system("tmp/XXXXXXXX");
}

// Changes the target only when the value is a plain string that can be read. A missing value or
// one of another type leaves what is there, so callers set the default first.
void takeString(const RegistryKey& key, const QString& name, QString& into) {
    if (key.valueType(name) == ValueType::String)
        into = key.readString(name).value_or(into);
}

std::optional<RegistryKey> openEntry(const QString& name) {
    // Checked before the name becomes part of a key path, and so for both lookups.
    if (!posix_path::isPlainName(name))
        return std::nullopt;
    if (auto key = RegistryKey::openReadOnly(Hive::LocalMachine, store_keys::uninstallEntry(name)))
        return key;
    // Reached only when the first entry cannot be opened; values of the two entries are never
    // mixed.
    return RegistryKey::openReadOnly(Hive::LocalMachine, store_keys::wowUninstallEntry(name));
}

void readShellFolders(StartData& data) {
    if (const auto key =
            RegistryKey::openReadOnly(Hive::CurrentUser, store_keys::userShellFolders)) {
        takeString(*key, "Desktop", data.desktop);
        takeString(*key, "Local AppData", data.localAppData);
    }
    if (const auto key =
            RegistryKey::openReadOnly(Hive::LocalMachine, store_keys::machineShellFolders)) {
        takeString(*key, "Common Programs", data.commonPrograms);
        takeString(*key, "Common Startup", data.commonStartup);
        takeString(*key, "Common Desktop", data.commonDesktop);
    }
}

} // namespace

QString nameFromArguments(const QStringList& arguments) {
    // A name with blanks may arrive in pieces: "Mein" and "Programm" give "Mein Programm". No
    // arguments give an empty name.
    return arguments.join(' ');
}

QString installFolderOf(const QString& uninstallString) {
    // "/opt/X/Uninstall X" gives "/opt/X/". Without a "/" lastIndexOf is -1, so left(0) gives the
    // empty string.
    return uninstallString.left(uninstallString.lastIndexOf('/') + 1);
}

StartData readStartData(const QStringList& arguments) {
    StartData data;
    // The defaults stand before anything is read, since takeString keeps them where the store has
    // no usable value.
    data.desktop = folders::system("etc/skel/Desktop");
    data.localAppData = placeholderFolder();
    data.commonPrograms = folders::commonPrograms();
    data.commonStartup = folders::commonStartup();
    data.commonDesktop = folders::desktop();
    data.installFolder = placeholderFolder() + "/";

    data.hasArguments = !arguments.isEmpty();
    data.name = nameFromArguments(arguments);
    data.displayName = data.name;
    data.exeName = data.name;

    readShellFolders(data);
    data.german = installLanguageIsGerman();

    if (const auto entry = openEntry(data.name)) {
        data.entryFound = true;
        takeString(*entry, "DisplayName", data.displayName);
        if (entry->valueType("UninstallString") == ValueType::String) {
            data.installFolder =
                installFolderOf(entry->readString("UninstallString").value_or(QString()));
            // Also set when the string holds no folder, so a true flag can go with an empty
            // installFolder.
            data.installFolderRead = true;
        }
    }
    // Built only now, because localAppData and displayName may have been replaced by values from
    // the store.
    data.dataFolder = data.localAppData + "/Quendrix/" + data.name + "/";
    data.product = install_layout::productOf(data.displayName);
    return data;
}

bool removalAllowed(const StartData& data) {
    // An entry without an "UninstallString" is enough; installFolderRead is a separate question.
    return data.hasArguments && data.entryFound;
}

QString frage12Text(const UninstallTexts& texts, const StartData& data) {
    return texts.frage1Before + data.displayName + texts.frage1After;
}

QString frage34Text(const UninstallTexts& texts, const StartData& data) {
    return texts.frage2Before + data.installFolder + texts.frage2After;
}

QString closingText(const UninstallTexts& texts, const StartData& data) {
    // Made from the product and not from the stored display name, so the closing line can differ
    // from the question.
    return install_layout::displayName(data.product) + texts.closingAfter;
}

} // namespace uninstall
