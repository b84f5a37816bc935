// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "install_scope.h"

#include "names_within.h"
#include "root_side.h"

#include "base/posix_path.h"
#include "contained_files/install_layout.h"

#include <QFile>

#include <algorithm>

namespace privileged {

namespace {

const std::string makerFolder = install_layout::makerFolder;
const std::string entrySuffix = ".desktop";
// The uninstaller's file in T, which the uninstall entry's command line starts.
const QString uninstallerFile = QStringLiteral("Uninstall");

bool pinOrMatch(std::optional<std::string>& pin, const std::string& value) {
    if (pin)
        return *pin == value;
    pin = value;
    return true;
}

// The store keeps paths and names as text, so a pinned name must be UTF-8 that the
// text gives back byte for byte; "\xff" would come back as the bytes of U+FFFD
// and lead a later removal to another folder.
bool isStoredAsItIs(const std::string& name) {
    const QByteArray bytes = QByteArray::fromStdString(name);
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

} // namespace

InstallScope::InstallScope(const std::string& programFiles)
    : programFiles(QFile::decodeName(programFiles.c_str())) {}

bool InstallScope::admit(const Step& step) {
    if (step.action == Action::SetMachineValue)
        return admitValue(step);
    if (step.top == Top::ProgramFiles)
        return admitProgramFolder(step);
    if (step.top == Top::Menu)
        return admitMenuStep(step);
    return false;
}

bool InstallScope::admitProgramFolder(const Step& step) {
    if (step.action == Action::MakeFolders && !programFolder) {
        if (!std::all_of(step.names.begin(), step.names.end(), isStoredAsItIs))
            return false;
        programFolder = step.names;
        return true;
    }
    if (!programFolder)
        return false;
    return step.action == Action::MakeFolders ? isAtOrBelow(step.names, *programFolder)
                                              : isStrictlyBelow(step.names, *programFolder);
}

// The product names the menu folder and its entries; it is a name the removal's
// sweep meets again.
bool InstallScope::admitProduct(const std::string& name) {
    if (!isSafeName(name) || name.front() == '.' || !isStoredAsItIs(name))
        return false;
    return pinOrMatch(product, name);
}

// The product's menu folder and its entries, and the shortcuts of the older
// layout in the folder named like the product directly in the menu.
bool InstallScope::admitMenuStep(const Step& step) {
    const contained_tree::Names& names = step.names;
    switch (step.action) {
    case Action::MakeFolders:
        return names.size() == 2 && names[0] == makerFolder && admitProduct(names[1]);
    case Action::WriteMenuEntry:
        return names.size() == 3 && names[0] == makerFolder && admitProduct(names[1]);
    case Action::RemoveFile:
        return names.size() == 2 &&
               (names[1] == names[0] + entrySuffix ||
                names[1] == "Uninstall " + names[0] + entrySuffix) &&
               admitProduct(names[0]);
    case Action::RemoveEmptyFolder:
        return names.size() == 1 && admitProduct(names[0]);
    default:
        return false;
    }
}

bool InstallScope::admitValue(const Step& step) {
    std::optional<std::string>& key =
        step.entry == MachineEntry::AppPath ? appPathKey : uninstallKey;
    if ((key && *key != step.key) || !isEntryText(step))
        return false;
    return pinOrMatch(key, step.key);
}

// The values that name places must name the pinned ones: the program file and the
// uninstaller in T, T itself, the product the menu folder is named by.
bool InstallScope::isEntryText(const Step& step) {
    const QString text = QString::fromUtf8(step.bytes);
    const QString key = QString::fromUtf8(step.key);
    const QString folder = target();
    const std::string& value = step.valueName;
    if (step.entry == MachineEntry::AppPath) {
        if (value.empty())
            return !folder.isEmpty() && text == folder + key;
        return !folder.isEmpty() && text == folder.chopped(1);
    }
    if (value == "DisplayName") {
        const QString maker = install_layout::displayName(QString());
        return text.startsWith(maker) && admitProduct(text.mid(maker.size()).toStdString());
    }
    if (value == "DisplayIcon")
        return !folder.isEmpty() && text.startsWith(folder) &&
               isSafeName(text.mid(folder.size()).toStdString());
    if (value == "InstallLocation")
        return !folder.isEmpty() && text == folder;
    if (value == "UninstallString")
        return !folder.isEmpty() && text == folder + uninstallerFile + ' ' + key;
    return true;
}

QString InstallScope::target() const {
    const std::optional<QStringList> top = posix_path::absoluteNames(programFiles);
    if (!programFolder || !top)
        return {};
    QStringList names = *top;
    for (const std::string& name : *programFolder)
        names.append(QFile::decodeName(name.c_str()));
    return posix_path::joined(names) + "/";
}

} // namespace privileged
