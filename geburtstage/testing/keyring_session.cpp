// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/keyring_session.h"

#include "testing/wait_for.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>

// Brings up a private dbus-daemon and a gnome-keyring-daemon on it, and undoes both on
// destruction. The order matters: the bus prints its address, which must stand in
// DBUS_SESSION_BUS_ADDRESS before the keyring daemon starts, since that process inherits the
// environment. A step that fails leaves its reason in why. lock() later reaches the same bus
// through the stored address, on a connection of its own.
KeyringSession::KeyringSession() : oldAddress(qgetenv("DBUS_SESSION_BUS_ADDRESS")) {
    bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (!bus.waitForStarted(30000) || !waitFor([&] { return bus.canReadLine(); })) {
        why = "dbus-daemon does not start";
        return;
    }
    address = bus.readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    keyring.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    keyring.start("gnome-keyring-daemon", {"--foreground", "--components=secrets", "--unlock"});
    if (!keyring.waitForStarted(30000)) {
        why = "gnome-keyring-daemon does not start";
        return;
    }
    // The login keyring's password; the daemon makes the keyring with it.
    keyring.write("test");
    // With --unlock the daemon reads the password up to the end of its input, so the channel has
    // to be closed.
    keyring.closeWriteChannel();
    QDBusConnection connection =
        QDBusConnection::connectToBus(QString::fromUtf8(address), "keyring");
    // A daemon that exits also ends the wait, so its state is looked at again afterwards.
    const bool answers = waitFor([&] {
        return keyring.state() == QProcess::NotRunning ||
               connection.interface()->isServiceRegistered("org.freedesktop.secrets").value();
    });
    if (!answers || keyring.state() == QProcess::NotRunning)
        why = "gnome-keyring-daemon does not take the bus name";
    QDBusConnection::disconnectFromBus("keyring");
}

bool KeyringSession::lock() {
    bool locked = false;
    {
        QDBusConnection connection =
            QDBusConnection::connectToBus(QString::fromUtf8(address), "keyring-lock");
        QDBusMessage call =
            QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets",
                                           "org.freedesktop.Secret.Service", "Lock");
        call << QVariant::fromValue(
            QList<QDBusObjectPath>{QDBusObjectPath("/org/freedesktop/secrets/collection/login")});
        const QDBusMessage reply = connection.call(call);
        // Lock answers with the list of objects it locked at once. An error reply, or an empty
        // list, counts as not locked.
        locked = reply.type() == QDBusMessage::ReplyMessage &&
                 !qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(0)).isEmpty();
    }
    // The block above has already destroyed its QDBusConnection, so the name is free for a later
    // call.
    QDBusConnection::disconnectFromBus("keyring-lock");
    return locked;
}

KeyringSession::~KeyringSession() {
    // The keyring goes before the bus it is connected to.
    keyring.kill();
    keyring.waitForFinished(30000);
    bus.kill();
    bus.waitForFinished(30000);
    qputenv("DBUS_SESSION_BUS_ADDRESS", oldAddress);
}
