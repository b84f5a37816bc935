// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/tree_snapshot.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>

namespace {

// Puts one entry into a single line, so comparing two strings compares everything about it.
// lstat() looks at a link itself, so a dangling link is described too. Entries such as pipes are
// never opened, as reading one could block.
QString describe(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return "unreadable";
    QByteArray content;
    if (S_ISLNK(info.st_mode)) {
        content = QFile::encodeName(QFile::symLinkTarget(path));
    } else if (S_ISREG(info.st_mode)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            content = file.readAll();
    }
    // The mode is octal and includes the type: a regular file with rights 644 starts with 100644.
    // A folder's size is given as 0, because its real size can change with the entries in it and
    // would report the folder along with them.
    return QString("%1 %2:%3 %4 %5")
        .arg(info.st_mode, 0, 8)
        .arg(info.st_uid)
        .arg(info.st_gid)
        .arg(S_ISDIR(info.st_mode) ? 0 : info.st_size)
        .arg(QString::fromLatin1(
            QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex()));
}

// The added slash keeps whole names apart: "a/b" covers "a/b" and "a/b/c", but not "a/bc".
bool isAllowed(const QString& path, const QStringList& allowed) {
    for (const QString& folder : allowed) {
        if (path == folder || path.startsWith(folder + "/"))
            return true;
    }
    return false;
}

} // namespace

// The keys lose the folder and one slash, so "/tmp/t/a/b" below "/tmp/t" becomes "a/b". The folder
// must therefore come without a slash at its end.
TreeSnapshot snapshotTree(const QString& folder) {
    TreeSnapshot snapshot;
    for (const QString& path : entriesBelow(folder))
        snapshot.insert(path.mid(folder.size() + 1), describe(path));
    return snapshot;
}

QStringList entriesBelow(const QString& folder) {
    QStringList entries;
    // Without Hidden the dot files would be missing, without System the dangling links, pipes and
    // sockets.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(it.next());
    return entries;
}

QStringList changedOutside(const TreeSnapshot& before, const TreeSnapshot& after,
                           const QStringList& allowed) {
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // A vanished path gives an empty string here, which no description equals, so one
        // comparison finds both changed and vanished entries.
        if (after.value(it.key()) != it.value() && !isAllowed(it.key(), allowed))
            changed.append(it.key());
    }
    // Only new paths are left for this pass, so no path is listed twice.
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()) && !isAllowed(it.key(), allowed))
            changed.append(it.key());
    }
    return changed;
}
