// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/append_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// Appends with plain system calls: O_APPEND puts each write at the current end of the file, and
// the loop goes on after a short write.
bool appendToFile(const QString& path, const QByteArray& bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    bool ok = true;
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        // Interrupted before taking a byte, so the same rest is tried again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            ok = false;
            break;
        }
        data += written;
        left -= written;
    }
    // Some file systems report a failed write only at close.
    if (::close(fd) != 0)
        ok = false;
    return ok;
}
