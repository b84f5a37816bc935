// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "removal_run.h"

#include "tree_removal.h"
#include "uninstall_ini.h"

#include "base/posix_path.h"
#include "contained_files/install_layout.h"
#include "desktop/drive_type.h"
#include "desktop/folders.h"
#include "settings/registry.h"
#include "settings/store_keys.h"
#include "steps.h"

#include <QList>

namespace uninstall {

namespace {

using privileged::MachineEntry;
using privileged::RootChannel;
using privileged::Top;

const QString linkSuffix = QStringLiteral(".desktop");

// SM's names below the menu of all users. Empty when the product name is no
// plain name (empty, ".", "..", with "/") or begins with ".": the folder would
// then be the maker's menu folder or lie outside it, and its sweep would take the
// shortcuts of other programs.
std::optional<QStringList> startMenuNames(const StartData& data) {
    if (!posix_path::isPlainName(data.product) || data.product.startsWith('.') ||
        data.commonPrograms != folders::commonPrograms())
        return std::nullopt;
    return QStringList{install_layout::makerFolder, data.product};
}

// Removes the product's shortcut from one of the user's folders; the name is
// plain, so it cannot lead out of the folder.
void deleteLink(const QString& folder, const StartData& data) {
    deleteBelow(folder, folder + "/" + data.product + linkSuffix);
}

// I's names below the program files, when I is an install folder to clean: read
// from the entry and strictly below the program files folder, but not the maker's
// folder there. Its "Uninstall.ini" is only read then.
std::optional<QStringList> installFolderNames(const StartData& data) {
    if (!data.installFolderRead)
        return std::nullopt;
    const std::optional<QStringList> names =
        posix_path::namesFrom(folders::programFiles(), data.installFolder);
    if (!names || names->isEmpty() || *names == QStringList{install_layout::makerFolder})
        return std::nullopt;
    return names;
}

// Looked up read-only first: opening for writing would create the user's store
// when there is none yet.
void deleteUserValue(const QString& key, const QString& value) {
    if (!RegistryKey::openReadOnly(Hive::CurrentUser, key))
        return;
    if (auto opened = RegistryKey::openForWriting(Hive::CurrentUser, key, false))
        opened->deleteValue(value);
}

void removeRegistryEntries(RootChannel& root, const StartData& data) {
    deleteUserValue(store_keys::run, data.name);
    deleteRegistryTree(Hive::CurrentUser, store_keys::program(data.name));
    root.perform(privileged::deleteMachineEntry(MachineEntry::AppPath, data.exeName));
    root.perform(privileged::deleteMachineEntry(MachineEntry::Uninstall, data.name));
    root.perform(privileged::deleteMachineEntry(MachineEntry::WowUninstall, data.name));
}

void cleanStartMenu(RootChannel& root, const StartData& data) {
    const std::optional<QStringList> menu = startMenuNames(data);
    if (!menu)
        return;
    root.perform(privileged::removeFilesBelow(Top::Menu, *menu));
    if (data.commonStartup == folders::commonStartup())
        root.perform(privileged::removeFile(Top::SystemAutostart, {data.product + linkSuffix}));
    deleteLink(data.commonDesktop, data);
    deleteLink(data.desktop, data);
    root.perform(privileged::removeEmptyFolder(Top::Menu, *menu + QStringList{data.product}));
    root.perform(privileged::removeEmptyFolder(Top::Menu, *menu));
}

QString asFolder(const QString& path) {
    return path.endsWith('/') ? path : path + "/";
}

// A DATEI or ORDNER line of the program (read only from a usable I): within I,
// removed by the root side, or within the program's data folder, removed here. A
// line naming anything else is skipped.
void removeNamed(RootChannel& root, const StartData& data, const UninstallIniLine& line) {
    const bool isFile = line.key == "DATEI" || line.key == "FILE";
    const bool isFolder = line.key == "ORDNER" || line.key == "FOLDER";
    if ((!isFile && !isFolder) || !isfixed(line.value))
        return;
    const QString path = isFolder ? asFolder(line.value) : line.value;
    if (posix_path::namesFrom(data.installFolder, path)) {
        const QStringList names = posix_path::namesFrom(folders::programFiles(), path).value();
        root.perform(isFile ? privileged::removeFile(Top::ProgramFiles, names)
                            : privileged::removeTree(Top::ProgramFiles, names));
    } else if (posix_path::namesFrom(data.dataFolder, path)) {
        if (isFile)
            deleteBelow(data.localAppData, path);
        else
            removeTree(data.localAppData, path);
    }
}

void removeNamedValues(const QList<UninstallIniLine>& lines) {
    for (const UninstallIniLine& line : lines) {
        if (line.key != "REGKEY")
            continue;
        if (const std::optional<RegistryValueName> named = regkeyValue(line.value))
            deleteUserValue(named->key, named->value);
    }
}

} // namespace

void runRemoval(RootChannel& root, const StartData& data, bool daten,
                const std::function<void()>& beforeInstallFolder) {
    if (!removalAllowed(data))
        return;
    root.perform(privileged::nameProduct(data.name));
    removeRegistryEntries(root, data);
    cleanStartMenu(root, data);

    const std::optional<QStringList> installFolder = installFolderNames(data);
    if (installFolder) {
        const auto lines = readUninstallIni(data.installFolder + "Uninstall.ini");
        if (lines && daten) {
            for (const UninstallIniLine& line : *lines)
                removeNamed(root, data, line);
        }
        if (lines)
            removeNamedValues(*lines);
    }

    beforeInstallFolder();
    if (installFolder)
        root.perform(privileged::removeTree(Top::ProgramFiles, *installFolder));
    if (daten)
        removeTree(data.localAppData, data.dataFolder);
}

} // namespace uninstall
