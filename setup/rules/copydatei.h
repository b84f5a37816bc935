#pragma once

#include "platform/folder_handle.h"

#include <QString>

namespace setup {

// Copies one file in blocks of 64 KiB, keeping the source's modification time and
// permissions. The source is the regular file the relative path names below the
// package folder, the destination the path below the target folder; no link is
// followed on either side, and a path with ".." is refused. The destination's
// folder must exist. The copy goes to a new file beside the destination that
// replaces it only when every write and the close have succeeded, so a failed copy
// (a full disk, a size limit) leaves no cut file behind, and a program that is
// running can be replaced.
bool copydatei(const FolderHandle& package, const QString& source, const FolderHandle& target,
               const QString& destination);

} // namespace setup
