// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The notification client against a notification service of the test's own on a
// private session bus: what it sends, and what of the service's answers it takes.

#include "desktop/freedesktop_notification.h"

#include "testing/wait_for.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QImage>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const QString service = "org.freedesktop.Notifications";
const QString path = "/org/freedesktop/Notifications";

struct Received {
    QString appName;
    uint replacesId;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int timeout;
};

// Answers as a desktop's service does, or fails every call when told to.
class FakeService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit FakeService(QDBusConnection connection) : bus(connection) {
        bus.registerObject(path, this, QDBusConnection::ExportAllSlots);
        owned = bus.registerService(service);
    }
    ~FakeService() override {
        bus.unregisterService(service);
        bus.unregisterObject(path);
    }

    bool owned = false;
    bool failing = false;
    QStringList capabilities{"actions", "body"};
    std::vector<Received> notified;
    std::vector<uint> closed;

    // The service reports the user's pick, from its own connection or another.
    void invoke(uint id, const QString& key, QDBusConnection from) {
        QDBusMessage signal =
            QDBusMessage::createSignal(path, "org.freedesktop.Notifications", "ActionInvoked");
        signal << id << key;
        from.send(signal);
    }
    void invoke(uint id, const QString& key) { invoke(id, key, bus); }

public slots:
    QStringList GetCapabilities() {
        if (refused())
            return {};
        return capabilities;
    }
    uint Notify(const QString& appName, uint replacesId, const QString& icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout) {
        if (refused())
            return 0;
        notified.push_back({appName, replacesId, icon, summary, body, actions, hints, timeout});
        return static_cast<uint>(notified.size()) + 40;
    }
    void CloseNotification(uint id) {
        if (!refused())
            closed.push_back(id);
    }

private:
    QDBusConnection bus;

    bool refused() {
        if (failing)
            sendErrorReply(QDBusError::Failed, "kaputt");
        return failing;
    }
};

class NotificationService : public testing::Test {
protected:
    NotificationService()
        : serverBus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "service")),
          strangerBus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "stranger")) {
        server = std::make_unique<FakeService>(serverBus);
        icon.fill(Qt::red);
    }
    ~NotificationService() override {
        if (client)
            client->withdraw();
        settle();
        client.reset();
        server.reset();
        QDBusConnection::disconnectFromBus("service");
        QDBusConnection::disconnectFromBus("stranger");
    }
    void start() {
        client =
            std::make_unique<FreedesktopNotification>("Wecker", "example.quendrix.Wecker", icon);
    }
    void showAndWait(const Notice& notice) {
        const std::size_t before = server->notified.size();
        client->show(notice, [this] { ++picked; });
        ASSERT_TRUE(waitFor([&] { return server->notified.size() == before + 1; }));
    }
    // Everything the service's and the stranger's connections sent before has reached
    // the client and its event loop: a ping from each to the client comes back after it.
    void settle() {
        for (QDBusConnection* from : {&serverBus, &strangerBus}) {
            const QDBusMessage ping =
                QDBusMessage::createMethodCall(QDBusConnection::sessionBus().baseService(), "/",
                                               "org.freedesktop.DBus.Peer", "Ping");
            const QDBusPendingCall pending = from->asyncCall(ping);
            waitFor([&] { return pending.isFinished(); });
        }
        QCoreApplication::processEvents();
    }

    QDBusConnection serverBus;
    QDBusConnection strangerBus;
    std::unique_ptr<FakeService> server;
    std::unique_ptr<FreedesktopNotification> client;
    QImage icon{16, 16, QImage::Format_ARGB32};
    int picked = 0;
};

const Notice ring{"Wecker", "Kaffee & <Kuchen>", Notice::Urgency::Critical, "Wecker stoppen"};
const Notice day{"Nicht vergessen 12.06.2025", "Anna 35", Notice::Urgency::Normal, "Anzeigen"};

TEST_F(NotificationService, ANoticeCarriesItsUrgencyActionDesktopEntryAndIcon) {
    ASSERT_TRUE(server->owned);
    start();
    for (const Notice& notice : {ring, day}) {
        showAndWait(notice);
        const Received& got = server->notified.back();
        const bool critical = notice.urgency == Notice::Urgency::Critical;
        EXPECT_EQ(got.appName, "Wecker");
        EXPECT_EQ(got.replacesId, 0u);
        EXPECT_EQ(got.icon, "example.quendrix.Wecker");
        EXPECT_EQ(got.summary, notice.summary);
        EXPECT_EQ(got.body, notice.body) << "a service without markup gets the text as it is";
        EXPECT_EQ(got.actions, QStringList({"aktion", notice.actionLabel}));
        EXPECT_EQ(got.hints.value("urgency").metaType(), QMetaType::fromType<uchar>());
        EXPECT_EQ(got.hints.value("urgency").toInt(), critical ? 2 : 1);
        EXPECT_EQ(got.hints.value("desktop-entry").toString(), "example.quendrix.Wecker");
        EXPECT_TRUE(got.hints.contains("image-data"));
        EXPECT_EQ(got.timeout, critical ? 0 : -1) << "a critical one stays until answered";
    }
    EXPECT_TRUE(waitFor([&] { return server->closed == std::vector<uint>{41}; }))
        << "the second replaced the first";
}

TEST_F(NotificationService, AServiceReadingMarkupGetsTheBodyEscaped) {
    server->capabilities << "body-markup";
    start();
    showAndWait(ring);
    EXPECT_EQ(server->notified.back().body, "Kaffee &amp; &lt;Kuchen&gt;");
}

TEST_F(NotificationService, OnlyTheServicesPickOfTheShownNoticesActionCounts) {
    start();
    showAndWait(ring);
    settle();
    server->invoke(41, "aktion", strangerBus);
    server->invoke(40, "aktion");
    server->invoke(41, "default");
    settle();
    EXPECT_EQ(picked, 0);
    server->invoke(41, "aktion");
    EXPECT_TRUE(waitFor([&] { return picked == 1; }));

    client->withdraw();
    ASSERT_TRUE(waitFor([&] { return server->closed == std::vector<uint>{41}; }));
    server->invoke(41, "aktion");
    settle();
    EXPECT_EQ(picked, 1) << "withdrawn";
}

TEST_F(NotificationService, AFailingServiceLeavesNothingAndTheNextNoticeComesThrough) {
    server->failing = true;
    start();
    client->show(ring, [this] { ++picked; });
    settle();
    client->withdraw();
    EXPECT_TRUE(server->notified.empty());
    EXPECT_TRUE(server->closed.empty());

    server->failing = false;
    showAndWait(day);
    EXPECT_EQ(server->notified.back().summary, day.summary);
}

TEST_F(NotificationService, TheEndOfTheProgramClosesItsNotice) {
    start();
    showAndWait(ring);
    settle();
    client.reset();
    EXPECT_TRUE(waitFor([&] { return server->closed == std::vector<uint>{41}; }));
}

} // namespace

#include "freedesktop_notification_test.moc"
