// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/desktop_notification.h"

#include <QImage>
#include <QObject>

#include <optional>

class QDBusMessage;

// The desktop's notification service (org.freedesktop.Notifications) on the
// session bus. Every call is asynchronous, so a slow or missing service never holds
// the window up; a failed call leaves nothing behind.
class FreedesktopNotification : public QObject, public DesktopNotification {
    Q_OBJECT
public:
    // The program's name, its desktop entry's id (without ".desktop"), which is also
    // its icon's name in the theme, and the icon itself for a program not installed.
    FreedesktopNotification(const QString& appName, const QString& desktopEntry, const QImage& icon,
                            QObject* parent = nullptr);
    // A notice left on the desktop would offer an action nobody answers.
    ~FreedesktopNotification() override;

    void show(const Notice& notice, std::function<void()> action) override;
    void withdraw() override;

private slots:
    void actionInvoked(uint id, const QString& actionKey);
    void notificationClosed(uint id, uint reason);
    void serviceOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

private:
    QString appName;
    QString desktopEntry;
    QImage icon;
    // The service's connection since the name last changed hands; unknown before. Only
    // its answers count: an id or a capability from the one before means nothing now.
    std::optional<QString> owner;
    // Whether the service reads HTML in the body; unknown until it answered.
    std::optional<bool> bodyMarkup;
    bool askingCapabilities = false;
    // The notice to send once the capabilities are known.
    std::optional<Notice> waiting;
    std::function<void()> action;
    // The service's id of the notice on the desktop; 0 while none is or its id is
    // still on the way.
    uint shownId = 0;
    // Counts the notices sent, so an id that arrives for a withdrawn one closes it.
    quint64 sent = 0;
    quint64 current = 0;

    void askCapabilities();
    void send(const Notice& notice);
    void close(uint id);
    bool fromOwner(const QDBusMessage& reply) const;
};
