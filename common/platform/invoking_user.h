#pragma once

#include <QString>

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

// Gives the path, and each of its folders up to the user's home, to the invoking
// user where root owns them, as after this process created them. Nothing outside
// the user's home changes hands; without an invoking user nothing happens.
void handOver(const QString& path);

} // namespace invoking_user
