// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "removal_scope.h"

#include "machine_store.h"
#include "names_within.h"
#include "steps.h"

#include "base/posix_path.h"
#include "contained_files/install_layout.h"

#include <QFile>

namespace privileged {

namespace {

const std::string makerFolder = install_layout::makerFolder;

// The folder part of the entry's command line, as the window side reads it, as
// names below the program files: never the program files or the maker's folder.
std::optional<contained_tree::Names> installFolderOf(const QString& programFiles,
                                                     const QString& uninstallString) {
    const QString folder = uninstallString.left(uninstallString.lastIndexOf('/') + 1);
    const std::optional<QStringList> names = posix_path::namesFrom(programFiles, folder);
    if (!names || names->isEmpty() || *names == QStringList{install_layout::makerFolder})
        return std::nullopt;
    return encodedNames(*names);
}

// The product the menu folder is named by: the display name without the maker's
// part, as the window side takes it; none unless it is a name of the menu.
std::optional<std::string> productOf(const QString& displayName) {
    const QString product = install_layout::productOf(displayName);
    if (!posix_path::isPlainName(product) || product.startsWith('.'))
        return std::nullopt;
    return QFile::encodeName(product).toStdString();
}

} // namespace

RemovalScope::RemovalScope(const std::string& programFiles, const std::string& machineStore)
    : programFiles(programFiles), machineStore(machineStore) {}

bool RemovalScope::admit(const Step& step) {
    if (step.action == Action::NameProduct)
        return nameProduct(step.key);
    if (!name)
        return false;
    switch (step.action) {
    case Action::DeleteMachineEntry:
        return step.key == *name;
    case Action::RemoveTree:
        return step.top == Top::ProgramFiles && installFolder &&
               isAtOrBelow(step.names, *installFolder);
    case Action::RemoveFile:
        if (step.top == Top::SystemAutostart)
            return product && step.names == contained_tree::Names{*product + ".desktop"};
        return step.top == Top::ProgramFiles && installFolder &&
               isStrictlyBelow(step.names, *installFolder);
    default:
        return step.top == Top::Menu && admitMenuStep(step);
    }
}

bool RemovalScope::nameProduct(const std::string& key) {
    if (name)
        return false;
    const std::optional<ProductEntry> entry = readProductEntry(machineStore, key);
    if (!entry)
        return false;
    name = key;
    product = productOf(entry->displayName.value_or(QString::fromStdString(key)));
    if (entry->uninstallString)
        installFolder =
            installFolderOf(QFile::decodeName(programFiles.c_str()), *entry->uninstallString);
    return true;
}

// The product's menu folder is swept and then removed, with a folder inside it
// named like the product.
bool RemovalScope::admitMenuStep(const Step& step) const {
    if (!product)
        return false;
    const contained_tree::Names folder{makerFolder, *product};
    if (step.action == Action::RemoveFilesBelow)
        return step.names == folder;
    return step.action == Action::RemoveEmptyFolder &&
           (step.names == folder ||
            step.names == contained_tree::Names{makerFolder, *product, *product});
}

} // namespace privileged
