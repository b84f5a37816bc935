// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/file_name_part.h"

#include <QFileInfo>
#include <QStringList>

namespace geburtstage {

namespace {

// Finds a listed file on this machine: the path is tried as written, and only when no file is
// there is its last component looked up in the folders, in their order.
bool isFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

} // namespace

QString fileNamePart(const QString& path) {
    // Starting at -1 makes a path without a separator come back whole; "C:\Bilder\anna.jpg" cuts
    // at 9 and leaves "anna.jpg".
    qsizetype cut = -1;
    for (const QChar separator : {QChar('/'), QChar('\\'), QChar(':')})
        cut = std::max(cut, path.lastIndexOf(separator));
    return path.mid(cut + 1);
}

QString findFile(const QString& path, const QStringList& folders) {
    if (!path.isEmpty() && isFile(path))
        return path;
    const QString name = fileNamePart(path);
    if (name.isEmpty())
        return {};
    for (const QString& folder : folders) {
        if (isFile(folder + name))
            return folder + name;
    }
    return {};
}

} // namespace geburtstage
