#include "removal_run.h"

#include "tree_removal.h"
#include "uninstall_ini.h"

#include "base/posix_path.h"
#include "platform/drive_type.h"
#include "platform/folders.h"
#include "platform/install_layout.h"
#include "platform/invoking_user.h"
#include "platform/registry.h"
#include "platform/store_keys.h"

#include <QList>

namespace uninstall {

namespace {

const QString linkSuffix = QStringLiteral(".desktop");

// SM: the product's folder in the menu of all users, ending in "/". Empty when
// the product name is no plain name (empty, ".", "..", or with "/"): the folder
// would then be the maker's menu folder or lie outside it, and its sweep would
// take the shortcuts of other programs.
QString startMenuFolder(const StartData& data) {
    if (!posix_path::isPlainName(data.product))
        return {};
    return install_layout::menuFolder(data.commonPrograms, data.product);
}

// Removes the product's shortcut from one folder; the name is plain, so it
// cannot lead out of the folder.
void deleteLink(const QString& folder, const StartData& data) {
    deleteBelow(folder, folder + "/" + data.product + linkSuffix);
}

// Whether I is an install folder to clean: read from the entry and strictly
// below the program files folder, but not the maker's folder there. Its
// "Uninstall.ini" is only read then.
bool installFolderUsable(const StartData& data) {
    if (!data.installFolderRead)
        return false;
    const std::optional<QStringList> names =
        posix_path::namesFrom(folders::programFiles(), data.installFolder);
    return names && !names->isEmpty() && *names != QStringList{install_layout::makerFolder};
}

// Looked up read-only first: opening for writing would create the user's store
// when there is none yet.
void deleteUserValue(const QString& key, const QString& value) {
    if (!RegistryKey::openReadOnly(Hive::CurrentUser, key))
        return;
    if (auto opened = RegistryKey::openForWriting(Hive::CurrentUser, key, false))
        opened->deleteValue(value);
}

// The user's entries live in the user's home, so the user removes them.
void removeRegistryEntries(const StartData& data) {
    invoking_user::asInvokingUser([&] {
        deleteUserValue(store_keys::run, data.name);
        deleteRegistryTree(Hive::CurrentUser, store_keys::program(data.name));
    });
    deleteRegistryTree(Hive::LocalMachine, store_keys::appPath(data.exeName));
    deleteRegistryTree(Hive::LocalMachine, store_keys::uninstallEntry(data.name));
    deleteRegistryTree(Hive::LocalMachine, store_keys::wowUninstallEntry(data.name));
}

void cleanStartMenu(const StartData& data) {
    const QString menu = startMenuFolder(data);
    if (menu.isEmpty())
        return;
    deleteFiles(data.commonPrograms, listdateien(data.commonPrograms, menu));
    deleteLink(data.commonStartup, data);
    invoking_user::asInvokingUser([&] {
        deleteLink(data.commonDesktop, data);
        deleteLink(data.desktop, data);
    });
    deleteBelow(data.commonPrograms, menu + data.product, true);
    deleteBelow(data.commonPrograms, menu, true);
}

QString asFolder(const QString& path) {
    return path.endsWith('/') ? path : path + "/";
}

bool isAtOrBelow(const QString& path, const QString& folder) {
    return posix_path::namesFrom(folder, path).has_value();
}

// A DATEI or ORDNER line of the program (read only from a usable I): within I,
// worked on as this process is,
// or within the program's data folder, worked on as the user whose it is. A
// line naming anything else is skipped.
void removeNamed(const StartData& data, const UninstallIniLine& line) {
    const bool isFile = line.key == "DATEI" || line.key == "FILE";
    const bool isFolder = line.key == "ORDNER" || line.key == "FOLDER";
    if ((!isFile && !isFolder) || !isfixed(line.value))
        return;
    const QString path = isFolder ? asFolder(line.value) : line.value;
    const auto remove = [&](const QString& top) {
        if (isFile)
            deleteBelow(top, path);
        else
            removeTree(top, path);
    };
    if (isAtOrBelow(path, data.installFolder))
        remove(folders::programFiles());
    else if (isAtOrBelow(path, data.dataFolder))
        invoking_user::asInvokingUser([&] { remove(data.localAppData); });
}

void removeNamedValues(const QList<UninstallIniLine>& lines) {
    invoking_user::asInvokingUser([&] {
        for (const UninstallIniLine& line : lines) {
            if (line.key != "REGKEY")
                continue;
            if (const std::optional<RegistryValueName> named = regkeyValue(line.value))
                deleteUserValue(named->key, named->value);
        }
    });
}

} // namespace

void runRemoval(const StartData& data, bool daten,
                const std::function<void()>& beforeInstallFolder) {
    if (!removalAllowed(data))
        return;
    removeRegistryEntries(data);
    cleanStartMenu(data);

    const bool installFolder = installFolderUsable(data);
    if (installFolder) {
        const auto lines = readUninstallIni(data.installFolder + "Uninstall.ini");
        if (lines && daten) {
            for (const UninstallIniLine& line : *lines)
                removeNamed(data, line);
        }
        if (lines)
            removeNamedValues(*lines);
    }

    beforeInstallFolder();
    if (installFolder)
        removeTree(folders::programFiles(), data.installFolder);
    if (daten)
        invoking_user::asInvokingUser([&] { removeTree(data.localAppData, data.dataFolder); });
}

} // namespace uninstall
