#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

// An open folder, reached from a top folder that is trusted as it is by entering
// one name at a time and following no link on the way: a link planted anywhere
// below the top leads nowhere, even one swapped in while the work runs.
class FolderHandle {
public:
    FolderHandle() = default;
    ~FolderHandle();
    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    // The top's own path is followed as the system resolves it.
    static FolderHandle openTop(const QString& path);

    // The folder the names lead to from this one (no names: this folder again).
    // With create, missing folders are made with the mode (less the umask).
    FolderHandle below(const QStringList& names, bool create = false, mode_t mode = 0755) const;

    bool isOpen() const { return fd >= 0; }
    int handle() const { return fd; }

private:
    explicit FolderHandle(int fd) : fd(fd) {}
    int fd = -1;
};

// Removes the file (or, with folder, the empty folder) the names lead to from the
// top; the last name itself is removed, never what it may link to. False when it
// could not be reached or removed.
bool removeBelow(const FolderHandle& top, const QStringList& names, bool folder = false);
