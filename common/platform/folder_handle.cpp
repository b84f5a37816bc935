/*
 * Walks down a folder tree by open descriptors instead of path strings. openTop() gives the start,
 * below() opens each name relative to the folder before it, and removeBelow() uses that walk to
 * reach the parent of what it deletes. Each FolderHandle owns one descriptor and closes it; a
 * negative one means not open.
 */
#include "platform/folder_handle.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// O_NOFOLLOW makes the open fail when the name is a link, and O_DIRECTORY when it is anything else
// but a folder.
constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Only single names step down; "..", "." or a "/" would lead elsewhere.
bool isStep(const QString& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/');
}

int enter(int parent, const QString& name, bool create, mode_t mode) {
    if (!isStep(name)) {
        errno = EINVAL;
        return -1;
    }
    const QByteArray encoded = QFile::encodeName(name);
    const int fd = ::openat(parent, encoded.constData(), folderFlags);
    if (fd >= 0 || !create || errno != ENOENT)
        return fd;
    // EEXIST means somebody else made the name in between. The second open applies the same flags,
    // so a link put there is still refused.
    if (::mkdirat(parent, encoded.constData(), mode) != 0 && errno != EEXIST)
        return -1;
    return ::openat(parent, encoded.constData(), folderFlags);
}

} // namespace

FolderHandle::~FolderHandle() {
    if (fd >= 0)
        ::close(fd);
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept : fd(other.fd) {
    // Without this both objects would close the same descriptor.
    other.fd = -1;
}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    if (this != &other) {
        if (fd >= 0)
            ::close(fd);
        fd = other.fd;
        other.fd = -1;
    }
    return *this;
}

FolderHandle FolderHandle::openTop(const QString& path) {
    if (path.isEmpty())
        return FolderHandle();
    return FolderHandle(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

FolderHandle FolderHandle::below(const QStringList& names, bool create, mode_t mode) const {
    if (fd < 0)
        return FolderHandle();
    // The walk closes each folder it leaves, so it starts on a duplicate and this handle stays
    // open.
    int current = ::dup(fd);
    for (const QString& name : names) {
        if (current < 0)
            break;
        const int next = enter(current, name, create, mode);
        ::close(current);
        current = next;
    }
    return FolderHandle(current);
}

bool removeBelow(const FolderHandle& top, const QStringList& names, bool folder) {
    if (names.isEmpty() || !isStep(names.last()))
        return false;
    // Only the names before the last are entered, and nothing is created on the way; for a single
    // name the parent is the top itself.
    const FolderHandle parent = top.below(names.mid(0, names.size() - 1));
    if (!parent.isOpen())
        return false;
    return ::unlinkat(parent.handle(), QFile::encodeName(names.last()).constData(),
                      folder ? AT_REMOVEDIR : 0) == 0;
}
