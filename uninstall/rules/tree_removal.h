#pragma once

#include <QString>
#include <QStringList>

// Removal of folder trees without ever following a symbolic link: every folder
// is entered from the tree's top by its handle, a link met on the way is
// deleted as a link, and a folder swapped for a link while the removal runs
// stops it there. Folders given here end with "/".

// The full path of every file below the folder, recursively. Names beginning
// with "." are skipped, and with them all below such a folder. A link counts as
// a file, wherever it points.
QStringList listdateien(const QString& folder);

// The folder itself, then every folder below it, each parent before its
// subfolders; names beginning with "." are skipped as above.
QStringList listordner(const QString& folder);

// Deletes the listed files below the folder, in list order. Failures are ignored.
void deleteFiles(const QString& folder, const QStringList& files);

// Files first, then the folders from the last listed to the first, so that the
// folder itself goes last; a folder that is not empty by then stays.
void removeTree(const QString& folder);

// Whether a tree may be removed at all: only an absolute path that is no file
// system root (neither "/" nor a mount point) and neither one of the kept
// folders nor a folder above one of them.
bool mayRemoveTree(const QString& folder, const QStringList& keptFolders);
