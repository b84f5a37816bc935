// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>

// A private session bus with a gnome-keyring-daemon whose login keyring is open,
// named in DBUS_SESSION_BUS_ADDRESS for as long as it lives. The keyring files lie
// below the current HOME.
class KeyringSession {
public:
    KeyringSession();
    ~KeyringSession();
    KeyringSession(const KeyringSession&) = delete;
    KeyringSession& operator=(const KeyringSession&) = delete;

    // Empty when the keyring answers, else why not.
    const QString& failure() const { return why; }
    // Locks the login keyring, as after a suspend; true when the daemon did.
    bool lock();

private:
    QByteArray address;
    QProcess bus;
    QProcess keyring;
    QByteArray oldAddress;
    QString why;
};
