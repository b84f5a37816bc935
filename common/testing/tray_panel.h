// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QStringList>
#include <QVariant>

// The side of a desktop panel that shows tray icons over D-Bus: it asks the
// watcher which items registered and calls an item as a click on its icon would.
// Calls to an item wait with the event loop running, as the item may live in the
// calling test's own process.
class TrayPanel {
public:
    TrayPanel() : bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "panel")) {}
    ~TrayPanel() { QDBusConnection::disconnectFromBus("panel"); }

    QStringList items() const {
        return property("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                        "org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems")
            .toStringList();
    }
    QVariant itemProperty(const QString& item, const QString& name) const {
        return property(item, itemPath, itemInterface, name);
    }
    // "Activate" is a left click, "ContextMenu" a right click, at a place on the screen.
    bool click(const QString& item, const QString& method) const {
        QDBusMessage call = QDBusMessage::createMethodCall(item, itemPath, itemInterface, method);
        call << 10 << 10;
        return answered(call).type() == QDBusMessage::ReplyMessage;
    }

private:
    static constexpr const char* itemPath = "/StatusNotifierItem";
    static constexpr const char* itemInterface = "org.kde.StatusNotifierItem";

    QVariant property(const QString& service, const QString& path, const QString& interface,
                      const QString& name) const {
        QDBusMessage get =
            QDBusMessage::createMethodCall(service, path, "org.freedesktop.DBus.Properties", "Get");
        get << interface << name;
        const QDBusMessage reply = answered(get);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return reply.arguments().constFirst().value<QDBusVariant>().variant();
    }
    QDBusMessage answered(const QDBusMessage& call) const {
        QDBusPendingCall pending = bus.asyncCall(call, 5000);
        const QDeadlineTimer deadline(10000);
        while (!pending.isFinished() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return pending.reply();
    }

    QDBusConnection bus;
};
