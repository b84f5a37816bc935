#include "copydatei.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

} // namespace

bool copydatei(const QString& source, const QString& destination) {
    const int from = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return false;
    struct stat sourceInfo {};
    QByteArray temp = QFile::encodeName(destination) + ".XXXXXX";
    const int to = ::fstat(from, &sourceInfo) == 0 ? ::mkostemp(temp.data(), O_CLOEXEC) : -1;
    if (to < 0) {
        ::close(from);
        return false;
    }

    const timespec times[2] = {sourceInfo.st_atim, sourceInfo.st_mtim};
    bool ok = copyBlocks(from, to) && ::fchmod(to, sourceInfo.st_mode & 0777) == 0 &&
              ::futimens(to, times) == 0;
    ::close(from);
    ok = ::close(to) == 0 && ok;
    ok = ok && ::rename(temp.constData(), QFile::encodeName(destination).constData()) == 0;
    if (!ok)
        ::unlink(temp.constData());
    return ok;
}
