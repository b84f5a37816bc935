// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>
#include <sys/types.h>

// Setup and Uninstall started as root through sudo or pkexec still belong to the
// user who started them: their window, and every per-user part of an install
// (HKEY_CURRENT_USER, autostart, the desktop), run as that user, as an elevated
// Windows program keeps that user's hive.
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

// Takes the user's groups, group and user ids for good (real, effective and
// saved), so that nothing of root is left to take back. False when that did not
// fully happen.
bool becomeForGood(const User& user);

// Points HOME, USER and LOGNAME at the user's own and drops the XDG folders that do
// not belong to the user, so that the window side's folders (folders.h,
// registry.h) are theirs. Call before the application object exists.
void adopt(const User& user);

} // namespace invoking_user
