#include "removal_run.h"

#include "tree_removal.h"
#include "uninstall_ini.h"

#include "platform/drive_type.h"
#include "platform/folders.h"
#include "platform/registry.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

const QString runKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString linkSuffix = QStringLiteral(".desktop");

bool isPlainName(const QString& name) {
    return !name.isEmpty() && !name.contains('/') && name != "." && name != "..";
}

// SM: the product's folder in the menu of all users, ending in "/". Empty when
// the product name is no plain name (empty, ".", "..", or with "/"): the folder
// would then be the maker's menu folder or lie outside it, and its sweep would
// take the shortcuts of other programs.
QString startMenuFolder(const StartData& data) {
    if (!isPlainName(data.product))
        return {};
    return data.commonPrograms + "/Quendrix/" + data.product + "/";
}

// The product's shortcuts in the common start-up folder, on the common desktop
// and on the user's desktop; none without a start-menu folder.
QStringList linkFiles(const StartData& data) {
    if (startMenuFolder(data).isEmpty())
        return {};
    const QString file = "/" + data.product + linkSuffix;
    return {data.commonStartup + file, data.commonDesktop + file, data.desktop + file};
}

// The folders no removal may take, nor any folder above them: the program files
// folder and the maker's folders there, in the menu and in the local data.
QStringList keptFolders(const StartData& data) {
    const QString programFiles = folders::programFiles();
    return {programFiles, programFiles + "/Quendrix", data.commonPrograms + "/Quendrix",
            data.localAppData + "/Quendrix"};
}

// Whether I is an install folder to clean: read from the entry, absolute, no
// file system root and none of the kept folders. Its "Uninstall.ini" is only
// read then.
bool installFolderUsable(const StartData& data) {
    return data.installFolderRead && mayRemoveTree(data.installFolder, keptFolders(data));
}

// Looked up read-only first: opening for writing would create the user's store
// when there is none yet, and run as root it would then belong to root.
void deleteUserValue(const QString& key, const QString& value) {
    if (!RegistryKey::openReadOnly(Hive::CurrentUser, key))
        return;
    if (auto opened = RegistryKey::openForWriting(Hive::CurrentUser, key, false))
        opened->deleteValue(value);
}

void removeRegistryEntries(const StartData& data) {
    deleteUserValue(runKey, data.name);
    deleteRegistryTree(Hive::CurrentUser, "Software\\Quendrix\\" + data.name);
    deleteRegistryTree(Hive::LocalMachine,
                       "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\" + data.exeName);
    deleteRegistryTree(Hive::LocalMachine,
                       "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + data.name);
    deleteRegistryTree(Hive::LocalMachine,
                       "SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" +
                           data.name);
}

void cleanStartMenu(const StartData& data) {
    const QString menu = startMenuFolder(data);
    if (menu.isEmpty())
        return;
    deleteFiles(menu, listdateien(menu));
    for (const QString& link : linkFiles(data))
        QFile::remove(link);
    QDir().rmdir(menu + data.product);
    QDir().rmdir(menu);
}

QString asFolder(const QString& path) {
    return path.endsWith('/') ? path : path + "/";
}

void removeNamedFilesAndFolders(const StartData& data, const QList<UninstallIniLine>& lines) {
    for (const UninstallIniLine& line : lines) {
        if (!isfixed(line.value))
            continue;
        if (line.key == "DATEI" || line.key == "FILE") {
            ::unlink(QFile::encodeName(line.value).constData());
        } else if (line.key == "ORDNER" || line.key == "FOLDER") {
            const QString folder = asFolder(line.value);
            if (mayRemoveTree(folder, keptFolders(data)))
                removeTree(folder);
        }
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

void runRemoval(const StartData& data, bool daten,
                const std::function<void()>& beforeInstallFolder) {
    if (!removalAllowed(data))
        return;
    removeRegistryEntries(data);
    cleanStartMenu(data);

    const bool installFolder = installFolderUsable(data);
    if (installFolder) {
        const auto lines = readUninstallIni(data.installFolder + "Uninstall.ini");
        if (lines && daten)
            removeNamedFilesAndFolders(data, *lines);
        if (lines)
            removeNamedValues(*lines);
    }

    beforeInstallFolder();
    if (installFolder)
        removeTree(data.installFolder);
    if (daten && mayRemoveTree(data.dataFolder, keptFolders(data)))
        removeTree(data.dataFolder);
}
