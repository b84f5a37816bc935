#include "tree_removal.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

struct Entry {
    QString name;
    bool isFolder = false;
};

// Without the trailing "/", so that O_NOFOLLOW also holds for the last name.
int openTop(const QString& folder) {
    return ::open(QFile::encodeName(QDir::cleanPath(folder)).constData(), folderFlags);
}

int openBelow(int parent, const QString& name) {
    return ::openat(parent, QFile::encodeName(name).constData(), folderFlags);
}

// The entries of an open folder by name, without those beginning with ".";
// a link is never a folder here. Closes the handle.
QList<Entry> entriesOf(int fd) {
    QList<Entry> entries;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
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

void collectFiles(int fd, const QString& folder, QStringList& files) {
    const int own = ::dup(fd);
    for (const Entry& entry : entriesOf(own)) {
        if (!entry.isFolder) {
            files.append(folder + entry.name);
            continue;
        }
        const int below = openBelow(fd, entry.name);
        if (below < 0)
            continue;
        collectFiles(below, folder + entry.name + "/", files);
        ::close(below);
    }
}

void collectFolders(int fd, const QString& folder, QStringList& found) {
    found.append(folder);
    const int own = ::dup(fd);
    for (const Entry& entry : entriesOf(own)) {
        if (!entry.isFolder)
            continue;
        const int below = openBelow(fd, entry.name);
        if (below < 0)
            continue;
        collectFolders(below, folder + entry.name + "/", found);
        ::close(below);
    }
}

// Deletes one listed path, reaching it from the top folder name by name.
void deleteListed(const QString& folder, const QString& path, bool isFolder) {
    if (!path.startsWith(folder))
        return;
    const QStringList names = path.mid(folder.size()).split('/', Qt::SkipEmptyParts);
    if (names.isEmpty()) {
        if (isFolder)
            ::rmdir(QFile::encodeName(QDir::cleanPath(folder)).constData());
        return;
    }
    int fd = openTop(folder);
    for (qsizetype i = 0; fd >= 0 && i + 1 < names.size(); ++i) {
        const int below = openBelow(fd, names[i]);
        ::close(fd);
        fd = below;
    }
    if (fd < 0)
        return;
    ::unlinkat(fd, QFile::encodeName(names.last()).constData(), isFolder ? AT_REMOVEDIR : 0);
    ::close(fd);
}

bool isFileSystemRoot(const QString& path) {
    struct stat self {};
    struct stat parent {};
    if (::lstat(QFile::encodeName(path).constData(), &self) != 0 ||
        ::lstat(QFile::encodeName(path + "/..").constData(), &parent) != 0)
        return false;
    return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

bool isAtOrAbove(const QString& folder, const QString& kept) {
    return kept == folder || kept.startsWith(folder == "/" ? folder : folder + "/");
}

} // namespace

QStringList listdateien(const QString& folder) {
    QStringList files;
    const int fd = openTop(folder);
    if (fd >= 0) {
        collectFiles(fd, folder, files);
        ::close(fd);
    }
    return files;
}

QStringList listordner(const QString& folder) {
    QStringList found;
    const int fd = openTop(folder);
    if (fd < 0)
        return {folder};
    collectFolders(fd, folder, found);
    ::close(fd);
    return found;
}

void deleteFiles(const QString& folder, const QStringList& files) {
    for (const QString& file : files)
        deleteListed(folder, file, false);
}

void removeTree(const QString& folder) {
    deleteFiles(folder, listdateien(folder));
    const QStringList found = listordner(folder);
    for (auto it = found.crbegin(); it != found.crend(); ++it)
        deleteListed(folder, *it, true);
}

bool mayRemoveTree(const QString& folder, const QStringList& keptFolders) {
    if (!QDir::isAbsolutePath(folder))
        return false;
    const QString clean = QDir::cleanPath(folder);
    if (clean == "/" || isFileSystemRoot(clean))
        return false;
    for (const QString& kept : keptFolders) {
        if (isAtOrAbove(clean, QDir::cleanPath(kept)))
            return false;
    }
    return true;
}
