// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/desktop_state.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>

namespace {

// Bounds how long the blocking call below can hold up the thread that asks.
constexpr int answerTimeoutMs = 500;

} // namespace

bool screenSaverActive() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
        "org.freedesktop.ScreenSaver", "GetActive");
    const QDBusMessage answer = bus.call(call, QDBus::Block, answerTimeoutMs);
    // A timeout or a name nobody owns comes back as an error message, not a reply; constFirst()
    // also needs at least one argument.
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return false;
    return answer.arguments().constFirst().toBool();
}

bool SystemDesktopState::ready() const {
    // Without a screen the bus is not asked at all, so no wait arises.
    return QGuiApplication::primaryScreen() != nullptr && !screenSaverActive();
}
