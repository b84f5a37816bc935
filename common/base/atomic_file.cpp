// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/atomic_file.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the kernel follows in one path.
constexpr int linkLimit = 40;

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    if (slash == 0)
        return "/";
    return path.left(slash);
}

// Who this thread is to the file system: a program acting for another user may
// have taken that user's identity for its file work alone.
uid_t fileSystemUser() {
    return static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1)));
}

gid_t fileSystemGroup() {
    return static_cast<gid_t>(::setfsgid(static_cast<gid_t>(-1)));
}

// The file a chain of symbolic links ends at; the path itself when it is no link.
// A link whose target does not exist yet names the file to create. Only links of
// this process's own user are followed: run as root, a link a user planted must
// not lead the write to a file of the system.
bool followLinks(QByteArray& path, int& error) {
    for (int hops = 0; hops < linkLimit; ++hops) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode) ||
            info.st_uid != fileSystemUser())
            return true;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target - 1);
        if (length < 0) {
            error = errno;
            return false;
        }
        const QByteArray text(target, length);
        path = text.startsWith('/') ? text : folderOf(path) + "/" + text;
    }
    error = ELOOP;
    return false;
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

// The umask read without setting it: setting it, even for a moment, would change
// the mode of whatever another thread creates meanwhile.
mode_t currentUmask() {
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return static_cast<mode_t>(mask & 0777);
            }
        }
    }
    return 022;
}

mode_t creationMode() {
    return 0666 & ~currentUmask();
}

// A user may at least hand the file to another of his groups; where even that is
// refused, the new file stays in the user's own group.
bool keepGroup(int fd, gid_t group) {
    return ::fchown(fd, static_cast<uid_t>(-1), group) == 0;
}

// Owner and group of the old file where the system allows. The mode comes after,
// as a change of owner clears the set-id bits.
int takeOver(int fd, const struct stat* old) {
    if (!old)
        return ::fchmod(fd, creationMode()) == 0 ? 0 : errno;
    if (old->st_uid != fileSystemUser() || old->st_gid != fileSystemGroup()) {
        if (::fchown(fd, old->st_uid, old->st_gid) != 0)
            keepGroup(fd, old->st_gid);
    }
    return ::fchmod(fd, old->st_mode & 07777) == 0 ? 0 : errno;
}

int syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // A file system that cannot sync folders says EINVAL; the rename stands.
    int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

int writeNewFile(int fd, const struct stat* old, const QByteArray& bytes) {
    int error = takeOver(fd, old);
    if (error == 0 && !writeAll(fd, bytes))
        error = errno;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

} // namespace

QString writeFileAtomically(const QString& path, const QByteArray& bytes) {
    return writeFileAtomically(QFile::encodeName(path), bytes);
}

QString writeFileAtomically(const QByteArray& path, const QByteArray& bytes) {
    QByteArray target = path;
    int error = 0;
    if (!followLinks(target, error))
        return systemError(error);

    // A link left unfollowed is replaced itself and hands on nothing.
    struct stat old {};
    const bool exists = ::lstat(target.constData(), &old) == 0 && !S_ISLNK(old.st_mode);
    if (exists && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        return systemError(errno);

    QByteArray temp = target + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return systemError(errno);
    error = writeNewFile(fd, exists ? &old : nullptr, bytes);
    if (error == 0 && ::rename(temp.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.constData());
        return systemError(error);
    }
    error = syncFolder(folderOf(target));
    return error == 0 ? QString() : systemError(error);
}
