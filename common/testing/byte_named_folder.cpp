// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/byte_named_folder.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Makes a directory in the constructor and deletes it with its files in the destructor, passing
// the names as bytes to the system calls. Only a successful mkdir sets made, so a folder that
// existed before is left alone.
ByteNamedFolder::ByteNamedFolder(const QString& parent, const QByteArray& name)
    : folder(QFile::encodeName(parent) + "/" + name), made(::mkdir(folder.constData(), 0700) == 0) {
}

ByteNamedFolder::~ByteNamedFolder() {
    if (!made)
        return;
    // names() has read the whole listing before the first unlink. A subfolder is not unlinked, and
    // rmdir then leaves the folder in place.
    for (const QByteArray& name : names())
        ::unlink(file(name).constData());
    ::rmdir(folder.constData());
}

QList<QByteArray> ByteNamedFolder::names() const {
    QList<QByteArray> found;
    DIR* listing = ::opendir(folder.constData());
    if (!listing)
        return found;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            found.append(name);
    }
    ::closedir(listing);
    // readdir promises no order.
    std::sort(found.begin(), found.end());
    return found;
}

bool writeByteNamedFile(const QByteArray& path, const QByteArray& bytes) {
    // O_EXCL makes an existing file a failure instead of overwriting it.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}
