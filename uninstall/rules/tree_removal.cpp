#include "tree_removal.h"

#include "base/posix_path.h"
#include "platform/folder_handle.h"

#include <QFile>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace uninstall {

namespace {

struct Entry {
    QString name;
    bool isFolder = false;
};

FolderHandle openFolder(const QString& top, const QString& folder) {
    const std::optional<QStringList> names = posix_path::namesFrom(top, folder);
    if (!names)
        return FolderHandle();
    return FolderHandle::openTop(top).below(*names);
}

// The entries of an open folder by name, without those beginning with ".";
// a link is never a folder here.
QList<Entry> entriesOf(const FolderHandle& folder) {
    QList<Entry> entries;
    const int fd = ::dup(folder.handle());
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return entries;
    }
    while (const dirent* item = ::readdir(dir)) {
        const QString name = QFile::decodeName(item->d_name);
        if (name.startsWith('.'))
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(dir), item->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        entries.append({name, S_ISDIR(info.st_mode)});
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

void collectFiles(const FolderHandle& folder, const QString& path, QStringList& files) {
    for (const Entry& entry : entriesOf(folder)) {
        if (!entry.isFolder) {
            files.append(path + entry.name);
            continue;
        }
        const FolderHandle below = folder.below({entry.name});
        if (below.isOpen())
            collectFiles(below, path + entry.name + "/", files);
    }
}

void collectFolders(const FolderHandle& folder, const QString& path, QStringList& found) {
    found.append(path);
    for (const Entry& entry : entriesOf(folder)) {
        if (!entry.isFolder)
            continue;
        const FolderHandle below = folder.below({entry.name});
        if (below.isOpen())
            collectFolders(below, path + entry.name + "/", found);
    }
}

bool isFileSystemRoot(const FolderHandle& folder) {
    struct stat self {};
    struct stat parent {};
    if (::fstat(folder.handle(), &self) != 0 ||
        ::fstatat(folder.handle(), "..", &parent, AT_SYMLINK_NOFOLLOW) != 0)
        return true;
    return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

} // namespace

QStringList listdateien(const QString& top, const QString& folder) {
    QStringList files;
    const FolderHandle opened = openFolder(top, folder);
    if (opened.isOpen())
        collectFiles(opened, folder, files);
    return files;
}

QStringList listordner(const QString& top, const QString& folder) {
    QStringList found;
    const FolderHandle opened = openFolder(top, folder);
    if (!opened.isOpen())
        return {folder};
    collectFolders(opened, folder, found);
    return found;
}

bool deleteBelow(const QString& top, const QString& path, bool isFolder) {
    const std::optional<QStringList> names = posix_path::namesFrom(top, path);
    if (!names || names->isEmpty())
        return false;
    return removeBelow(FolderHandle::openTop(top), *names, isFolder);
}

void deleteFiles(const QString& top, const QStringList& files) {
    for (const QString& file : files)
        deleteBelow(top, file);
}

void removeTree(const QString& top, const QString& folder) {
    if (!posix_path::isBelow(folder, top))
        return;
    const FolderHandle opened = openFolder(top, folder);
    if (!opened.isOpen() || isFileSystemRoot(opened))
        return;
    deleteFiles(top, listdateien(top, folder));
    const QStringList found = listordner(top, folder);
    for (auto it = found.crbegin(); it != found.crend(); ++it)
        deleteBelow(top, *it, true);
}

} // namespace uninstall
