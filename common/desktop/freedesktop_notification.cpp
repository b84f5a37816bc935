// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/freedesktop_notification.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QVariantMap>

namespace {

const QString service = "org.freedesktop.Notifications";
const QString path = "/org/freedesktop/Notifications";
const QString interface = "org.freedesktop.Notifications";
// The one action's key; its label is the notice's.
const QString actionKey = "aktion";
// The urgency hint's byte values.
constexpr uchar normalUrgency = 1;
constexpr uchar criticalUrgency = 2;
constexpr int serverDefaultTimeout = -1;
constexpr int neverExpires = 0;
// How long the end of the program waits for its notice to go.
constexpr int closeAtEndMs = 1000;

QDBusMessage call(const QString& method) {
    return QDBusMessage::createMethodCall(service, path, interface, method);
}

// The pixels as the hint "image-data" carries them: width, height, row stride,
// alpha, bits per sample, samples per pixel, the bytes.
QVariant imageData(const QImage& icon) {
    const QImage rgba = icon.convertToFormat(QImage::Format_RGBA8888);
    QDBusArgument argument;
    argument.beginStructure();
    argument << rgba.width() << rgba.height() << static_cast<int>(rgba.bytesPerLine()) << true << 8
             << 4
             << QByteArray(reinterpret_cast<const char*>(rgba.constBits()),
                           static_cast<int>(rgba.sizeInBytes()));
    argument.endStructure();
    return QVariant::fromValue(argument);
}

// A text on the bus holds no U+0000; the bus library would end the text there.
QString busText(QString text) {
    return text.remove(QChar(0));
}

} // namespace

FreedesktopNotification::FreedesktopNotification(const QString& appName,
                                                 const QString& desktopEntry, const QImage& icon,
                                                 QObject* parent)
    : QObject(parent), appName(appName), desktopEntry(desktopEntry), icon(icon) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Named by the service, the bus delivers only what its owner sends.
    bus.connect(service, path, interface, "ActionInvoked", this,
                SLOT(actionInvoked(uint, QString)));
    bus.connect(service, path, interface, "NotificationClosed", this,
                SLOT(notificationClosed(uint, uint)));
    auto* owners =
        new QDBusServiceWatcher(service, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(owners, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &FreedesktopNotification::serviceOwnerChanged);
}

FreedesktopNotification::~FreedesktopNotification() {
    if (shownId == 0)
        return;
    QDBusMessage closing = call("CloseNotification");
    closing << shownId;
    QDBusConnection::sessionBus().call(closing, QDBus::Block, closeAtEndMs);
}

void FreedesktopNotification::show(const Notice& notice, std::function<void()> onAction) {
    withdraw();
    if (!QDBusConnection::sessionBus().isConnected())
        return;
    action = std::move(onAction);
    current = ++sent;
    if (bodyMarkup) {
        send(notice);
        return;
    }
    waiting = notice;
    askCapabilities();
}

void FreedesktopNotification::withdraw() {
    waiting.reset();
    action = nullptr;
    current = 0;
    if (shownId != 0)
        close(shownId);
    shownId = 0;
}

// A service that does not answer shows nothing now; the next notice asks again.
void FreedesktopNotification::askCapabilities() {
    if (askingCapabilities)
        return;
    askingCapabilities = true;
    auto* watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(call("GetCapabilities")), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        askingCapabilities = false;
        const QDBusPendingReply<QStringList> reply = *watcher;
        if (!reply.isError() && !fromOwner(reply.reply())) {
            if (waiting)
                askCapabilities();
            return;
        }
        if (!reply.isError())
            bodyMarkup = reply.value().contains("body-markup");
        std::optional<Notice> notice = std::move(waiting);
        waiting.reset();
        if (notice && bodyMarkup)
            send(*notice);
    });
}

void FreedesktopNotification::send(const Notice& notice) {
    const bool critical = notice.urgency == Notice::Urgency::Critical;
    QVariantMap hints;
    hints["urgency"] = QVariant::fromValue(critical ? criticalUrgency : normalUrgency);
    hints["desktop-entry"] = desktopEntry;
    if (!icon.isNull())
        hints["image-data"] = imageData(icon);
    // A service that reads markup would take "<" and "&" of a message as tags.
    const QString plainBody = busText(notice.body);
    const QString body = *bodyMarkup ? plainBody.toHtmlEscaped() : plainBody;
    QDBusMessage notify = call("Notify");
    notify << appName << uint(0) << desktopEntry << busText(notice.summary) << body
           << QStringList{actionKey, busText(notice.actionLabel)} << hints
           << (critical ? neverExpires : serverDefaultTimeout);
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(notify), this);
    const quint64 number = current;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, number] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError() || !fromOwner(reply.reply()))
            return;
        if (number == current)
            shownId = reply.value();
        else
            close(reply.value());
    });
}

bool FreedesktopNotification::fromOwner(const QDBusMessage& reply) const {
    return !owner || reply.service() == *owner;
}

void FreedesktopNotification::close(uint id) {
    QDBusMessage closing = call("CloseNotification");
    closing << id;
    QDBusConnection::sessionBus().asyncCall(closing);
}

// What the service reports counts only for the notice shown now and its one action.
void FreedesktopNotification::actionInvoked(uint id, const QString& key) {
    if (id == 0 || id != shownId || key != actionKey || !action)
        return;
    const std::function<void()> picked = action;
    picked();
}

void FreedesktopNotification::notificationClosed(uint id, uint) {
    if (id == 0 || id != shownId)
        return;
    shownId = 0;
    action = nullptr;
}

// A service taking the name over from another knows nothing of the notice shown there,
// and may read markup where the one before did not. A call made while nobody had the
// name went to the newcomer.
void FreedesktopNotification::serviceOwnerChanged(const QString&, const QString& oldOwner,
                                                  const QString& newOwner) {
    owner = newOwner;
    if (oldOwner.isEmpty())
        return;
    bodyMarkup.reset();
    shownId = 0;
}
