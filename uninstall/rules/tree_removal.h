// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace uninstall {

// Removal of folder trees that never leaves them. Each call names a trusted top
// and a folder at or below it (ending with "/"); from the top every name is
// entered without following a link, so a link met anywhere, even one swapped in
// while the removal runs, is deleted as a link and never followed.

// The full path of every file below the folder, recursively. Names beginning
// with "." are skipped, and with them all below such a folder. A link counts as
// a file, wherever it points.
QStringList listdateien(const QString& top, const QString& folder);

// The folder itself, then every folder below it, each parent before its
// subfolders; names beginning with "." are skipped as above.
QStringList listordner(const QString& top, const QString& folder);

// Deletes the listed files, in list order; each must lie below the top. Failures
// are ignored.
void deleteFiles(const QString& top, const QStringList& files);

// Removes one file, or one folder when it is empty, below the top. False when it
// is not below the top or could not be removed.
bool deleteBelow(const QString& top, const QString& path, bool isFolder = false);

// Files first, then the folders from the last listed to the first, so that the
// folder itself goes last; a folder that is not empty by then stays. Nothing
// happens to a folder that is not strictly below the top or is the root of a
// file system of its own.
void removeTree(const QString& top, const QString& folder);

} // namespace uninstall
