// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace geburtstage {

// Passwords for servers in the session's keyring (Secret Service), one per server
// and user; never in a file of this program. libsecret is opened only here, when a
// password is looked up or kept.
struct StoredPassword {
    bool found = false;
    QString password;
};

// Nothing found, also when there is no keyring. Unattended, a locked keyring is not
// unlocked (that would wait for someone to answer its prompt) and counts as none.
enum class Unlock { Ask, Never };
StoredPassword lookUpPassword(const QString& server, const QString& user, Unlock unlock);
// Gives why the password could not be kept, in German; empty when it was.
QString keepPassword(const QString& server, const QString& user, const QString& password);

} // namespace geburtstage
