// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contained_files/contained_tree.h"

#include "contained_files/mount_id.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <linux/openat2.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace contained_tree {

namespace {

// Opens, creates, replaces, lists and removes files below an open top folder without letting a
// path leave it or follow a link. Paths come as lists of names, which openat2 resolves under these
// limits; changes to an entry open its parent folder first and then act on the single last name.
// Listing and removal also stay on the top's mount. Removing a tree builds on the listings: the
// files go first, then the folders from the deepest up.
constexpr size_t blockSize = 65536;
constexpr unsigned long long contained =
    RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
// The sweeps also stay on the mount of their top: a file system mounted inside a
// program's folder is none of the program's.
constexpr unsigned long long oneFileSystem = contained | RESOLVE_NO_XDEV;

std::string joined(const Names& names) {
    // No names mean the top itself.
    if (names.empty())
        return ".";
    std::string path;
    for (const std::string& name : names) {
        if (!path.empty())
            path += '/';
        path += name;
    }
    return path;
}

int openat2Contained(int top, const std::string& path, int flags, mode_t mode,
                     unsigned long long resolve = contained) {
    open_how how{};
    how.flags = static_cast<unsigned long long>(flags | O_CLOEXEC);
    // openat2 rejects a mode given without O_CREAT, unlike open, which ignores it.
    how.mode = (flags & O_CREAT) ? mode : 0;
    how.resolve = resolve;
    return static_cast<int>(::syscall(SYS_openat2, top, path.c_str(), &how, sizeof how));
}

// The folder that holds the last component of the path, and that component: the
// kernel resolves the folder beneath the top, and what is left is one name
// without "/", which the *at calls cannot follow anywhere.
struct Place {
    Fd folder;
    std::string name;
};

Place placeOf(int top, const Names& names, unsigned long long resolve = contained) {
    const std::string path = joined(names);
    const std::string::size_type slash = path.rfind('/');
    // "a/b/c" gives the folder "a/b" and the name "c"; a lone "c" lies in ".", the top.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    return {Fd(openat2Contained(top, folder, O_RDONLY | O_DIRECTORY, 0, resolve)),
            path.substr(slash == std::string::npos ? 0 : slash + 1)};
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        // A write may take only part of the bytes, so the loop goes on with the rest; 0 counts as
        // failure, as it would otherwise repeat without progress.
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Copies from the source's current position to its end.
bool copyBlocks(int from, int to) {
    std::vector<char> block(blockSize);
    for (;;) {
        const ssize_t got = ::read(from, block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (!writeAll(to, block.data(), static_cast<size_t>(got)))
            return false;
    }
}

std::string temporaryName(const std::string& name) {
    static std::mt19937_64 random{std::random_device{}()};
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string temporary = name + ".";
    // The - 1 leaves out the string's closing zero byte. "notes" becomes "notes." and eight random
    // characters.
    for (int i = 0; i < 8; ++i)
        temporary += digits[random() % (sizeof digits - 1)];
    return temporary;
}

// A new file beside the destination takes the bytes and then replaces it.
bool replaceWith(int top, const Names& names, mode_t mode, const std::function<bool(int)>& fill) {
    const Place place = placeOf(top, names);
    if (!place.folder.isOpen())
        return false;
    std::string temporary;
    Fd file;
    // Only a name already taken earns another try; O_EXCL makes sure that no existing file or link
    // is opened instead.
    for (int attempt = 0; attempt < 100 && !file.isOpen(); ++attempt) {
        temporary = temporaryName(place.name);
        file = Fd(openat2Contained(place.folder.get(), temporary,
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600));
        if (!file.isOpen() && errno != EEXIST)
            return false;
    }
    if (!file.isOpen())
        return false;
    // The file is private while it fills and gets its final mode by fchmod, which the umask does
    // not touch. fsync comes before the rename, so the name does not pass to bytes still
    // unwritten.
    bool ok = fill(file.get()) && ::fchmod(file.get(), mode) == 0 && ::fsync(file.get()) == 0;
    // close stands first so that it runs after a failure too; release keeps the destructor from
    // closing the same number again.
    ok = ::close(file.release()) == 0 && ok;
    // Both names lie in one folder, so the rename swaps the file in one step: a reader finds the
    // old content or the new, not a part.
    ok = ok && ::renameat(place.folder.get(), temporary.c_str(), place.folder.get(),
                          place.name.c_str()) == 0;
    if (!ok)
        ::unlinkat(place.folder.get(), temporary.c_str(), 0);
    return ok;
}

struct Entry {
    std::string name;
    bool isFolder = false;
};

// A sweep below a top, on the mount the top lies on.
struct Sweep {
    // Borrowed: the caller keeps it open for as long as the sweep is used.
    int top;
    std::optional<std::uint64_t> mount;
};

Sweep sweepOf(int top) {
    return {top, mountIdOf(top)};
}

// A folder of the sweep, reached without crossing a mount, and on the top's
// mount by statx too; where the kernel gives no mount id, the resolution alone
// decides.
Fd openSweptFolder(const Sweep& sweep, const Names& folder) {
    Fd opened(
        openat2Contained(sweep.top, joined(folder), O_RDONLY | O_DIRECTORY, 0, oneFileSystem));
    // If the top has a mount id and the folder yields none, the two differ and the folder is
    // refused.
    if (opened.isOpen() && sweep.mount && mountIdOf(opened.get()) != sweep.mount)
        return Fd();
    return opened;
}

// Removals stay on the mount of their top: what a file system mounted or bound
// inside a program's folder holds is none of the program's, named or swept.
bool unlinkBelow(int top, const Names& names, int flags) {
    const Place place = placeOf(top, names, oneFileSystem);
    const std::optional<std::uint64_t> mount = mountIdOf(top);
    // The folder is checked and then used through the same descriptor, so a path changed in
    // between cannot redirect the removal.
    return place.folder.isOpen() && (!mount || mountIdOf(place.folder.get()) == mount) &&
           ::unlinkat(place.folder.get(), place.name.c_str(), flags) == 0;
}

// The entries of the folder by name, without those beginning with "."; a link is
// never a folder here.
std::vector<Entry> entriesOf(const Sweep& sweep, const Names& folder) {
    std::vector<Entry> entries;
    Fd opened = openSweptFolder(sweep, folder);
    DIR* dir = opened.isOpen() ? ::fdopendir(opened.get()) : nullptr;
    if (!dir)
        return entries;
    // From here closedir closes the descriptor. Had fdopendir failed, it would still belong to the
    // Fd, which closes it on return.
    opened.release();
    while (const dirent* item = ::readdir(dir)) {
        if (item->d_name[0] == '.')
            continue;
        struct stat info {};
        // Looks at a link itself, so a link to a folder is listed as a file and a sweep does not
        // descend into it.
        if (::fstatat(::dirfd(dir), item->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        entries.push_back({item->d_name, S_ISDIR(info.st_mode)});
    }
    ::closedir(dir);
    // readdir gives no particular order.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

void collectFiles(const Sweep& sweep, const Names& folder, std::vector<Names>& files) {
    // The listing is complete and its folder closed before the descent, so a deep tree does not
    // hold a descriptor open per level.
    for (const Entry& entry : entriesOf(sweep, folder)) {
        Names below = folder;
        below.push_back(entry.name);
        if (entry.isFolder)
            collectFiles(sweep, below, files);
        else
            files.push_back(below);
    }
}

void collectFolders(const Sweep& sweep, const Names& folder, std::vector<Names>& found) {
    // A folder comes before what it holds; removeTree relies on this order.
    found.push_back(folder);
    for (const Entry& entry : entriesOf(sweep, folder)) {
        if (!entry.isFolder)
            continue;
        Names below = folder;
        below.push_back(entry.name);
        collectFolders(sweep, below, found);
    }
}

} // namespace

Fd::~Fd() {
    if (fd >= 0)
        ::close(fd);
}

Fd::Fd(Fd&& other) noexcept : fd(other.fd) {
    // The source gives up the number, so that only one of the two closes it.
    other.fd = -1;
}

Fd& Fd::operator=(Fd&& other) noexcept {
    // Without this check, moving an object onto itself would close its descriptor.
    if (this != &other) {
        if (fd >= 0)
            ::close(fd);
        fd = other.fd;
        other.fd = -1;
    }
    return *this;
}

// The caller must close what it gets; the object is left empty.
int Fd::release() {
    const int handed = fd;
    fd = -1;
    return handed;
}

// Tries the real call on "/", so a kernel without openat2, or a sandbox that denies it, shows as
// unavailable.
bool isAvailable() {
    const Fd root = openTop("/");
    return root.isOpen() && openFolder(root.get(), {}).isOpen();
}

Fd openTop(const std::string& path) {
    if (path.empty())
        return Fd();
    // An ordinary open: links in the path to the top are followed, and containment begins below
    // it.
    return Fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

Fd open(int top, const Names& names, int flags, mode_t mode) {
    return Fd(openat2Contained(top, joined(names), flags, mode));
}

Fd openFolder(int top, const Names& names) {
    return open(top, names, O_RDONLY | O_DIRECTORY);
}

// Walks down one level at a time: for a, b it ensures "a" and then "a/b". Folders already there
// keep their mode, and those made before a failure remain.
bool makeFolders(int top, const Names& names, mode_t mode) {
    Names made;
    for (const std::string& name : names) {
        made.push_back(name);
        if (openFolder(top, made).isOpen())
            continue;
        // Only a missing folder is made; a link or a plain file in its place ends the attempt.
        if (errno != ENOENT)
            return false;
        const Place place = placeOf(top, made);
        // EEXIST is accepted because another process may have made the entry meanwhile; opening it
        // again proves that it is a folder and not a link.
        if (!place.folder.isOpen() ||
            (::mkdirat(place.folder.get(), place.name.c_str(), mode) != 0 && errno != EEXIST) ||
            !openFolder(top, made).isOpen())
            return false;
    }
    return true;
}

bool replaceFile(int top, const Names& names, int source, mode_t mode,
                 const struct timespec* modified) {
    return replaceWith(top, names, mode, [&](int file) {
        if (!copyBlocks(source, file))
            return false;
        if (!modified)
            return true;
        // The access time is left alone. The times are set after the copying, since each write
        // would renew the modification time.
        const struct timespec times[2] = {{0, UTIME_OMIT}, *modified};
        return ::futimens(file, times) == 0;
    });
}

bool replaceFile(int top, const Names& names, const std::string& bytes, mode_t mode) {
    return replaceWith(top, names, mode,
                       [&](int file) { return writeAll(file, bytes.data(), bytes.size()); });
}

bool removeFile(int top, const Names& names) {
    // Without a flag, unlinkat refuses folders.
    return unlinkBelow(top, names, 0);
}

bool removeEmptyFolder(int top, const Names& names) {
    // The kernel refuses a folder that still holds anything, hidden entries included.
    return unlinkBelow(top, names, AT_REMOVEDIR);
}

// The paths found start at the top and not at the folder, so they can be passed on with the same
// top. A folder that cannot be opened gives an empty list.
std::vector<Names> filesBelow(int top, const Names& folder) {
    std::vector<Names> files;
    collectFiles(sweepOf(top), folder, files);
    return files;
}

std::vector<Names> foldersBelow(int top, const Names& folder) {
    const Sweep sweep = sweepOf(top);
    std::vector<Names> found;
    // collectFolders lists its start without opening it, so one that is missing or on another
    // mount must be kept out here.
    if (openSweptFolder(sweep, folder).isOpen())
        collectFolders(sweep, folder, found);
    return found;
}

bool isMountRoot(int top, const Names& folder) {
    const Fd opened = openSweptFolder(sweepOf(top), folder);
    struct stat self {};
    struct stat parent {};
    if (!opened.isOpen() || ::fstat(opened.get(), &self) != 0 ||
        ::fstatat(opened.get(), "..", &parent, AT_SYMLINK_NOFOLLOW) != 0)
        return true;
    // A mounted file system has another device than the folder above it; at the root, ".." is the
    // folder itself, so the inodes match.
    return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

void removeFilesBelow(int top, const Names& folder) {
    // The list is complete before the first removal, so no folder is changed while being read.
    for (const Names& file : filesBelow(top, folder))
        unlinkBelow(top, file, 0);
}

bool removeTree(int top, const Names& folder) {
    if (isMountRoot(top, folder))
        return false;
    removeFilesBelow(top, folder);
    const std::vector<Names> found = foldersBelow(top, folder);
    // Backwards, the list a, a/b, a/c goes as a/c, a/b, a, so each folder's subfolders go before
    // it. One that still holds an entry, such as a name beginning with ".", stays.
    for (auto it = found.crbegin(); it != found.crend(); ++it)
        unlinkBelow(top, *it, AT_REMOVEDIR);
    return true;
}

} // namespace contained_tree
