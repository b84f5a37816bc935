// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/file_lock.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

// Takes an flock in the constructor and gives it up in the destructor by closing the descriptor.
// The constructor opens the lock file, then tries the lock at short intervals until it is granted,
// fails for another reason or the wait runs out.
constexpr int retryMs = 10;

} // namespace

QString FileLock::lockPathFor(const QString& filePath) {
    const QFileInfo file(filePath);
    return file.path() + "/." + file.fileName() + ".lock";
}

FileLock::FileLock(const QString& filePath, Kind kind, int waitMs) {
    const QByteArray path = QFile::encodeName(lockPathFor(filePath));
    fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A reader may lack write permission on an existing lock file; a read-only descriptor is
    // enough for flock.
    if (fd < 0 && kind == Kind::Shared)
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        failure = errno;
        // Here held() can be true while fd stays -1 and error() is not 0, so callers must ask
        // held() first.
        locked =
            kind == Kind::Shared && (failure == EACCES || failure == EROFS || failure == ENOENT);
        return;
    }
    const int operation = (kind == Kind::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    // Polled rather than blocking, so a holder that hangs cannot hang the caller.
    for (int waited = 0;; waited += retryMs) {
        if (::flock(fd, operation) == 0) {
            locked = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            failure = errno;
            return;
        }
        // Tested after an attempt, so a waitMs of 0 still tries once.
        if (waited >= waitMs) {
            failure = EWOULDBLOCK;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(retryMs));
    }
}

FileLock::~FileLock() {
    if (fd >= 0)
        ::close(fd);
}
