// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// An advisory lock (flock) that serialises the processes working on one file. It
// lies on a lock file of its own beside the file, since a file replaced by a rename
// is a new file that an older lock does not cover. The kernel lets go of the lock
// when its holder ends, however it ends.
class FileLock {
public:
    enum class Kind { Shared, Exclusive };

    // Waits up to waitMs for the lock. A shared lock whose lock file cannot be made
    // (a folder that is missing or nobody may write in) is held all the same: no
    // writer can replace the file there either.
    FileLock(const QString& filePath, Kind kind, int waitMs = defaultWaitMs);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return locked; }
    // The errno of what failed; EWOULDBLOCK when another process kept the lock.
    int error() const { return failure; }

    // ".NAME.lock" beside the file.
    static QString lockPathFor(const QString& filePath);

    static constexpr int defaultWaitMs = 30000;

private:
    int fd = -1;
    bool locked = false;
    int failure = 0;
};
