// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Files and folders below an open top folder, reached through openat2 with
// RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS. The kernel refuses
// "..", absolute names and links anywhere on the way, also a link swapped in while
// the work runs, whatever bytes the names hold: callers check names for their own
// rules, and this layer holds where such a check slipped. Every call resolves its
// whole path from the top again.
namespace contained_tree {

// Raw names as the kernel gets them, one per folder level.
using Names = std::vector<std::string>;

// An open file descriptor, closed when it goes.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd(fd) {}
    ~Fd();
    Fd(Fd&& other) noexcept;
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    bool isOpen() const { return fd >= 0; }
    int get() const { return fd; }
    // Hands the descriptor over; this one is closed afterwards.
    int release();

private:
    int fd = -1;
};

// Whether the kernel resolves names beneath a top as this layer needs (openat2,
// Linux 5.6); an older kernel or a seccomp profile refuses it.
bool isAvailable();

// The top as the system resolves its path: a top is trusted as it stands.
Fd openTop(const std::string& path);

// The file or folder the names lead to (no names: the top itself), with the flags
// of open(2); -1 and errno when the kernel refuses or it is missing.
Fd open(int top, const Names& names, int flags, mode_t mode = 0);
Fd openFolder(int top, const Names& names);

// Makes each missing folder of the names, in turn, with the mode less the umask.
bool makeFolders(int top, const Names& names, mode_t mode);

// Replaces the file the names lead to by the bytes read from source until its end,
// with the mode and, when given, the modification time; a new file beside it takes
// the bytes, so a failed write leaves the old file whole. The folder must exist.
bool replaceFile(int top, const Names& names, int source, mode_t mode,
                 const struct timespec* modified);
bool replaceFile(int top, const Names& names, const std::string& bytes, mode_t mode);

// Removes the last name itself, never what it may link to, and only on the mount
// of the top: nothing of a file system mounted or bound below it.
bool removeFile(int top, const Names& names);
bool removeEmptyFolder(int top, const Names& names);

// Every file below the folder (a link counts as a file), depth first in name order,
// and every folder from the folder itself down, each parent before its subfolders.
// Names beginning with "." are passed over, and all below such a folder. These and
// the removals built on them never leave the mount of the top: a folder on
// another mount (mounted or bound there) is neither entered nor listed.
std::vector<Names> filesBelow(int top, const Names& folder);
std::vector<Names> foldersBelow(int top, const Names& folder);

// Whether the folder is the root of a file system of its own, on another mount
// than the top, or unreachable: such a folder is never removed.
bool isMountRoot(int top, const Names& folder);

// Removes every file of filesBelow, in its order; the folders stay.
void removeFilesBelow(int top, const Names& folder);

// The files below the folder, then its folders from the deepest up, the folder
// itself last; a folder that is not empty by then stays. False, and nothing is
// removed, for a mount root or a folder that cannot be reached.
bool removeTree(int top, const Names& folder);

} // namespace contained_tree
