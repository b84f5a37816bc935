/*
 * Finds the user on whose behalf a root process was started and lets work be done in that user's
 * name. find() reads the id from the environment and the rest from the user database. adopt()
 * redirects the environment of the whole process, while asInvokingUser() changes the file system
 * identity of the calling thread for the length of one call. The effective ids stay root's
 * throughout, which is what allows the thread to change back.
 */
#include "platform/invoking_user.h"

#include "base/posix_path.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <grp.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace invoking_user {

namespace {

std::optional<uid_t> uidFromEnvironment() {
    for (const char* name : {"PKEXEC_UID", "SUDO_UID"}) {
        bool ok = false;
        // An unset or malformed variable leaves ok false, and the next name is tried; PKEXEC_UID
        // wins when both hold a number.
        const uint uid = qEnvironmentVariable(name).toUInt(&ok);
        if (ok)
            return static_cast<uid_t>(uid);
    }
    return std::nullopt;
}

void keepOrDrop(const char* name, const QString& home) {
    // A value outside the user's home may be left from root's own session; without the variable,
    // the default under the new HOME applies.
    if (!posix_path::isBelow(qEnvironmentVariable(name), home))
        qunsetenv(name);
}

// The raw system calls change the calling thread alone; the C library's wrappers
// of setgroups would change every thread of the process.
bool setThreadGroups(const std::vector<gid_t>& groups) {
    return ::syscall(SYS_setgroups, groups.size(), groups.data()) == 0;
}

// setfsuid reports the previous value whatever happens; asking again with an
// invalid id tells whether the change took.
bool setThreadFileUser(uid_t uid) {
    ::setfsuid(uid);
    return static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) == uid;
}

bool setThreadFileGroup(gid_t gid) {
    ::setfsgid(gid);
    return static_cast<gid_t>(::setfsgid(static_cast<gid_t>(-1))) == gid;
}

std::vector<gid_t> groupsOf(const User& user) {
    const QByteArray name = user.name.toLocal8Bit();
    int count = 32;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    // When the array is too small, getgrouplist returns -1 and puts the needed number in count, so
    // a second call with that size normally succeeds. If it fails too, the primary group alone is
    // used.
    if (::getgrouplist(name.constData(), user.gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<size_t>(count));
        if (::getgrouplist(name.constData(), user.gid, groups.data(), &count) < 0)
            return {user.gid};
    }
    groups.resize(static_cast<size_t>(count));
    return groups;
}

std::vector<gid_t> currentGroups() {
    const int count = ::getgroups(0, nullptr);
    // getgroups gives -1 on failure; max turns that into an empty list instead of a huge size.
    std::vector<gid_t> groups(static_cast<size_t>(std::max(count, 0)));
    if (count > 0 && ::getgroups(count, groups.data()) != count)
        groups.clear();
    return groups;
}

// The user's file system identity on this thread for as long as it lives.
class ThreadIdentity {
public:
    explicit ThreadIdentity(const User& user)
        : ownUid(::geteuid()), ownGid(::getegid()), ownGroups(currentGroups()) {
        // The chain stops at the first step that fails. The object exists even then, so the
        // destructor puts back whatever was already changed; callers must ask taken() before they
        // rely on the identity.
        ok = setThreadGroups(groupsOf(user)) && setThreadFileGroup(user.gid) &&
             setThreadFileUser(user.uid);
    }
    ~ThreadIdentity() {
        setThreadFileUser(ownUid);
        setThreadFileGroup(ownGid);
        setThreadGroups(ownGroups);
    }
    ThreadIdentity(const ThreadIdentity&) = delete;
    ThreadIdentity& operator=(const ThreadIdentity&) = delete;
    bool taken() const { return ok; }

private:
    uid_t ownUid;
    gid_t ownGid;
    std::vector<gid_t> ownGroups;
    bool ok = false;
};

} // namespace

std::optional<User> find() {
    if (geteuid() != 0)
        return std::nullopt;
    const std::optional<uid_t> uid = uidFromEnvironment();
    // Root calling sudo or pkexec is no other user to act for, so id 0 counts as none.
    if (!uid || *uid == 0)
        return std::nullopt;
    const passwd* entry = getpwuid(*uid);
    if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/')
        return std::nullopt;
    // getpwuid returns storage that a later call may overwrite, hence the copies into User.
    return User{entry->pw_uid, entry->pw_gid, QString::fromLocal8Bit(entry->pw_name),
                QDir::cleanPath(QString::fromLocal8Bit(entry->pw_dir))};
}

void adopt(const User& user) {
    qputenv("HOME", QFile::encodeName(user.home));
    qputenv("USER", user.name.toLocal8Bit());
    qputenv("LOGNAME", user.name.toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        keepOrDrop(name, user.home);
}

bool asInvokingUser(const std::function<void()>& work) {
    const std::optional<User> user = find();
    if (!user) {
        work();
        return true;
    }
    // Lives until the function returns, so the work runs inside it and the thread's own identity
    // comes back even if the work throws.
    ThreadIdentity identity(*user);
    if (!identity.taken())
        return false;
    work();
    return true;
}

} // namespace invoking_user
