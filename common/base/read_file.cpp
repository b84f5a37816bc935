// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/read_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// Reads a file through the plain system calls until read reports the end. The QString form only
// encodes the name and hands over to the byte form, which does the work.
ReadFile readWholeFile(const QString& path) {
    return readWholeFile(QFile::encodeName(path));
}

ReadFile readWholeFile(const QByteArray& path) {
    ReadFile result;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            result.bytes.append(buffer, got);
        } else if (got == 0) {
            result.ok = true;
            // An interrupted read is simply repeated. A folder can be opened but fails here with
            // EISDIR.
            break;
        } else if (errno != EINTR) {
            result.error = errno;
            // Drops what was read so far, so a failed result never carries part of a file.
            result.bytes.clear();
            break;
        }
    }
    ::close(fd);
    return result;
}
