// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tree_removal.h"

#include "steps.h"

#include "base/posix_path.h"
#include "contained_files/contained_tree.h"

#include <QFile>

namespace uninstall {

namespace {

// A folder below the top as names for the kernel; none when it is not at or
// below the top by the POSIX rules.
std::optional<contained_tree::Names> namesBelow(const QString& top, const QString& path) {
    // With the top "/a/", the path "/a/b/c/" gives the names "b" and "c". The top itself gives an
    // empty list, which is not the same as none.
    const std::optional<QStringList> names = posix_path::namesFrom(top, path);
    if (!names)
        return std::nullopt;
    return privileged::encodedNames(*names);
}

// The names found by a walk start at the top, so the first ones, already contained in the folder's
// path, are skipped by from. The folder must end in "/".
QString pathOf(const QString& folder, const contained_tree::Names& names, size_t from) {
    QString path = folder;
    for (size_t i = from; i < names.size(); ++i)
        path += QFile::decodeName(names[i].c_str()) + "/";
    return path;
}

} // namespace

QStringList listdateien(const QString& top, const QString& folder) {
    QStringList files;
    const std::optional<contained_tree::Names> names = namesBelow(top, folder);
    const contained_tree::Fd opened = contained_tree::openTop(QFile::encodeName(top).toStdString());
    if (!names || !opened.isOpen())
        return files;
    for (const contained_tree::Names& file : contained_tree::filesBelow(opened.get(), *names))
        files.append(pathOf(folder, file, names->size()).chopped(1));
    return files;
}

QStringList listordner(const QString& top, const QString& folder) {
    const std::optional<contained_tree::Names> names = namesBelow(top, folder);
    const contained_tree::Fd opened = contained_tree::openTop(QFile::encodeName(top).toStdString());
    // The folder itself is returned even when it cannot be opened, so the list is never empty.
    if (!names || !opened.isOpen())
        return {folder};
    QStringList found;
    for (const contained_tree::Names& below : contained_tree::foldersBelow(opened.get(), *names))
        found.append(pathOf(folder, below, names->size()));
    return found.isEmpty() ? QStringList{folder} : found;
}

bool deleteBelow(const QString& top, const QString& path, bool isFolder) {
    const std::optional<contained_tree::Names> names = namesBelow(top, path);
    const contained_tree::Fd opened = contained_tree::openTop(QFile::encodeName(top).toStdString());
    // Empty names mean the top itself, which is never deleted.
    if (!names || names->empty() || !opened.isOpen())
        return false;
    return isFolder ? contained_tree::removeEmptyFolder(opened.get(), *names)
                    : contained_tree::removeFile(opened.get(), *names);
}

void deleteFiles(const QString& top, const QStringList& files) {
    for (const QString& file : files)
        deleteBelow(top, file);
}

void removeTree(const QString& top, const QString& folder) {
    const std::optional<contained_tree::Names> names = namesBelow(top, folder);
    const contained_tree::Fd opened = contained_tree::openTop(QFile::encodeName(top).toStdString());
    // The mount check stands last because it needs both the names and the opened top.
    if (!posix_path::isBelow(folder, top) || !names || !opened.isOpen() ||
        contained_tree::isMountRoot(opened.get(), *names))
        return;
    // Files go first, because folders are removed only when empty.
    deleteFiles(top, listdateien(top, folder));
    const QStringList found = listordner(top, folder);
    // Backwards, as parents are listed before their subfolders: "/a/b/c/" goes before "/a/b/". A
    // skipped "/a/b/.x" keeps "/a/b/" in place.
    for (auto it = found.crbegin(); it != found.crend(); ++it)
        deleteBelow(top, *it, true);
}

} // namespace uninstall
