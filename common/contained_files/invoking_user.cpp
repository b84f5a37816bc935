// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contained_files/invoking_user.h"

#include "base/posix_path.h"

#include <QDir>
#include <QFile>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace invoking_user {

namespace {

// PKEXEC_UID is asked first. A variable that is unset or no unsigned number leaves ok false, and
// the next one is tried: with PKEXEC_UID unset and SUDO_UID "1000" the result is 1000. A 0 is
// returned like any other number; find turns it away.
std::optional<uid_t> uidFromEnvironment() {
    for (const char* name : {"PKEXEC_UID", "SUDO_UID"}) {
        bool ok = false;
        const uint uid = qEnvironmentVariable(name).toUInt(&ok);
        if (ok)
            return static_cast<uid_t>(uid);
    }
    return std::nullopt;
}

// With the home /home/anna, /root/.config goes and /home/anna/.local/share stays. Without the
// variable, programs fall back to the default folder below HOME, which adopt has set to the
// user's.
void keepOrDrop(const char* name, const QString& home) {
    if (!posix_path::isBelow(qEnvironmentVariable(name), home))
        qunsetenv(name);
}

// The runtime folder is the user's own, or the variable goes (root's would be
// closed to the user).
void keepOwnRuntime(const User& user) {
    struct stat info {};
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // lstat does not follow a link, so a link to a folder fails S_ISDIR and the variable goes,
    // whoever owns the target.
    if (runtime.isEmpty() || ::lstat(runtime.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != user.uid)
        qunsetenv("XDG_RUNTIME_DIR");
}

std::vector<gid_t> groupsOf(const User& user) {
    const QByteArray name = user.name.toLocal8Bit();
    int count = 32;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    // When the room is too small, getgrouplist fails and sets count to the number needed. For a
    // user in 40 groups the first call fails with count 40 and the second fills the enlarged list.
    // If that fails too, the user's main group alone remains.
    if (::getgrouplist(name.constData(), user.gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<size_t>(count));
        if (::getgrouplist(name.constData(), user.gid, groups.data(), &count) < 0)
            return {user.gid};
    }
    // count now holds the number of groups found. The unused places must be cut off: they are 0,
    // which is root's group, and becomeForGood hands the whole list to setgroups.
    groups.resize(static_cast<size_t>(count));
    return groups;
}

} // namespace

std::optional<User> find() {
    if (geteuid() != 0)
        return std::nullopt;
    const std::optional<uid_t> uid = uidFromEnvironment();
    if (!uid || *uid == 0)
        return std::nullopt;
    // getpwuid returns storage that a later call may overwrite, so the values are copied into User
    // at once.
    const passwd* entry = getpwuid(*uid);
    if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/')
        return std::nullopt;
    return User{entry->pw_uid, entry->pw_gid, QString::fromLocal8Bit(entry->pw_name),
                QDir::cleanPath(QString::fromLocal8Bit(entry->pw_dir))};
}

bool becomeForGood(const User& user) {
    const std::vector<gid_t> groups = groupsOf(user);
    // The order matters: groups and group id can only be changed while the process is still root,
    // so the user id goes last. The other way round, setgroups would be refused.
    if (::setgroups(groups.size(), groups.data()) != 0 ||
        ::setresgid(user.gid, user.gid, user.gid) != 0 ||
        ::setresuid(user.uid, user.uid, user.uid) != 0)
        return false;
    uid_t real = 0, effective = 0, saved = 0;
    ::getresuid(&real, &effective, &saved);
    const bool isUser = real == user.uid && effective == user.uid && saved == user.uid;
    // Trying to become root again has to fail; if it succeeds, the change was not for good and the
    // result is false.
    return isUser && ::setuid(0) != 0;
}

void adopt(const User& user) {
    qputenv("HOME", QFile::encodeName(user.home));
    qputenv("USER", user.name.toLocal8Bit());
    qputenv("LOGNAME", user.name.toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        keepOrDrop(name, user.home);
    keepOwnRuntime(user);
}

} // namespace invoking_user
