#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <sys/types.h>

// Setup and Uninstall run as root through sudo or pkexec, yet the per-user parts of
// an install (HKEY_CURRENT_USER, autostart, the desktop) belong to the user who
// started them, as an elevated Windows program keeps that user's hive.
namespace invoking_user {

struct User {
    uid_t uid = 0;
    gid_t gid = 0;
    QString name;
    QString home;
};

// The user behind PKEXEC_UID or SUDO_UID when this process runs as root and that
// user is not root; empty otherwise.
std::optional<User> find();

// Points HOME and the XDG user folders at the user's own, so that the per-user
// side (folders.h, registry.h) is theirs. Call before the application object
// exists. Variables that already lie inside the user's home are kept.
void adopt(const User& user);

// Runs the work with the invoking user's file system identity (user, group and
// supplementary groups of the calling thread), so that the kernel checks every
// path as it would for the user: what the work creates is the user's, and a link
// the user planted leads nowhere the user could not write anyway. Without an
// invoking user the work runs as the process is. False, and the work is not run,
// when the identity cannot be taken.
bool asInvokingUser(const std::function<void()>& work);

} // namespace invoking_user
