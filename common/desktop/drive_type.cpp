// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/drive_type.h"

#include "base/posix_path.h"

#include <QFile>

#include <sys/statfs.h>

namespace {

// File systems whose data lies on another machine. FUSE counts among them, as
// it serves sshfs, gvfs shares and the like as often as local disks.
bool isNetworkFileSystem(__fsword_t type) {
    switch (static_cast<unsigned long>(type)) {
    case 0x6969:     // NFS
    case 0x517B:     // SMB
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
    case 0x5346414F: // AFS
    case 0x6B414653: // kAFS
    case 0x73757245: // Coda
    case 0x564C:     // NCP
    case 0x00C36400: // Ceph
    case 0x01021997: // 9P
    case 0x65735546: // FUSE
        return true;
    default:
        return false;
    }
}

} // namespace

bool isfixed(const QString& path) {
    std::optional<QStringList> names = posix_path::absoluteNames(path);
    if (!names)
        return false;
    struct statfs info {};
    while (::statfs(QFile::encodeName(posix_path::joined(*names)).constData(), &info) != 0) {
        if (names->isEmpty())
            return false;
        names->removeLast();
    }
    return !isNetworkFileSystem(info.f_type);
}
