#include "copydatei.h"

#include "base/posix_path.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace setup {

namespace {

constexpr size_t blockSize = 65536;

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Copies until a read delivers no bytes; false on any failed read or write.
bool copyBlocks(int from, int to) {
    std::vector<char> block(blockSize);
    for (;;) {
        const ssize_t got = ::read(from, block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (!writeAll(to, block.data(), static_cast<size_t>(got)))
            return false;
    }
}

// A regular file only: a link, a pipe or a device is no file of the package.
int openSource(const FolderHandle& package, const QStringList& names) {
    const FolderHandle folder = package.below(names.mid(0, names.size() - 1));
    if (!folder.isOpen())
        return -1;
    const int fd = ::openat(folder.handle(), QFile::encodeName(names.last()).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A new file of a name of its own beside the destination.
int createTemporary(int folder, const QByteArray& name, QByteArray& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = name + "." + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::openat(folder, temporary.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

bool copydatei(const FolderHandle& package, const QString& source, const FolderHandle& target,
               const QString& destination) {
    const std::optional<QStringList> sourceNames = posix_path::relativeNames(source);
    const std::optional<QStringList> destinationNames = posix_path::relativeNames(destination);
    if (!sourceNames || !destinationNames)
        return false;
    const int from = openSource(package, *sourceNames);
    if (from < 0)
        return false;
    const FolderHandle folder =
        target.below(destinationNames->mid(0, destinationNames->size() - 1));
    const QByteArray name = QFile::encodeName(destinationNames->last());
    struct stat sourceInfo {};
    QByteArray temporary;
    const int to = folder.isOpen() && ::fstat(from, &sourceInfo) == 0
                       ? createTemporary(folder.handle(), name, temporary)
                       : -1;
    if (to < 0) {
        ::close(from);
        return false;
    }

    const timespec times[2] = {sourceInfo.st_atim, sourceInfo.st_mtim};
    bool ok = copyBlocks(from, to) && ::fchmod(to, sourceInfo.st_mode & 0777) == 0 &&
              ::futimens(to, times) == 0;
    ::close(from);
    ok = ::close(to) == 0 && ok;
    ok = ok &&
         ::renameat(folder.handle(), temporary.constData(), folder.handle(), name.constData()) == 0;
    if (!ok)
        ::unlinkat(folder.handle(), temporary.constData(), 0);
    return ok;
}

} // namespace setup
