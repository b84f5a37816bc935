// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The notification client against a notification service of the test's own on a
// private session bus: what it sends, and what of the service's answers it takes.

#include "desktop/freedesktop_notification.h"

#include "testing/wait_for.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QImage>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Spelled out again instead of shared with the client, so a wrong name there makes these tests
// fail.
const QString service = "org.freedesktop.Notifications";
const QString path = "/org/freedesktop/Notifications";
const QString interface = "org.freedesktop.Notifications";

// The arguments of one Notify call. Notify fills this by position, so the fields must keep the
// order of its parameters.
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
    // Take fails while another connection owns the name, leaving owned false. TakeOver pushes the
    // owner out, which works because every FakeService registers with AllowReplacement.
    enum class Name { Take, TakeOver };

    // Any service may take the name from this one; TakeOver does.
    explicit FakeService(QDBusConnection connection, Name name = Name::Take) : bus(connection) {
        // Exported before the name is requested, so a call sent as soon as the name has an owner
        // finds the object.
        bus.registerObject(path, this, QDBusConnection::ExportAllSlots);
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
            bus.interface()->registerService(service,
                                             name == Name::TakeOver
                                                 ? QDBusConnectionInterface::ReplaceExistingService
                                                 : QDBusConnectionInterface::DontQueueService,
                                             QDBusConnectionInterface::AllowReplacement);
        owned = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    }
    ~FakeService() override {
        // Giving up the name makes the bus announce a change of owner, which is how the client
        // learns that the service has gone.
        bus.unregisterService(service);
        bus.unregisterObject(path);
    }

    bool owned = false;
    bool failing = false;
    QStringList capabilities{"actions", "body"};
    std::vector<Received> notified;
    std::vector<uint> closed;

    // Notify, or GetCapabilities, waits for the test's answer when set.
    bool holding = false;
    bool holdingCapabilities = false;
    std::vector<QDBusMessage> held;
    std::vector<QDBusMessage> heldCapabilities;

    // The service reports the user's pick, from its own connection or another, to
    // everyone or to one receiver alone.
    void invoke(uint id, const QString& key, QDBusConnection from, const QString& to = {}) {
        // A signal addressed to one receiver is delivered without that receiver having subscribed
        // to it, so the client's match rules do not keep it out. This lets a test check that the
        // sender is looked at too.
        QDBusMessage signal =
            to.isEmpty() ? QDBusMessage::createSignal(path, interface, "ActionInvoked")
                         : QDBusMessage::createTargetedSignal(to, path, interface, "ActionInvoked");
        signal << id << key;
        from.send(signal);
    }
    void invoke(uint id, const QString& key) { invoke(id, key, bus); }
    void reportClosed(uint id, QDBusConnection from, const QString& to = {}) {
        QDBusMessage signal =
            to.isEmpty()
                ? QDBusMessage::createSignal(path, interface, "NotificationClosed")
                : QDBusMessage::createTargetedSignal(to, path, interface, "NotificationClosed");
        // The client ignores the reason, so its value does not matter to these tests.
        signal << id << uint(2);
        from.send(signal);
    }
    // Answers a held Notify with whatever the test chooses.
    void answer(std::size_t call, const QVariant& value) {
        // Calls are numbered from 0 in the order they were held, and answered ones stay in the
        // list: the second held Notify is 1 even after the first was answered.
        bus.send(held.at(call).createReply(value));
    }
    // Sends the capabilities as they are now, not as they were when the call came in.
    void answerCapabilities() { bus.send(heldCapabilities.at(0).createReply(capabilities)); }

public slots:
    QStringList GetCapabilities() {
        if (refused())
            return {};
        if (holdingCapabilities) {
            // Keeps QtDBus from sending the return value; the stored message is what the later
            // answer is made from. Notify holds its calls the same way.
            setDelayedReply(true);
            heldCapabilities.push_back(message());
        }
        return capabilities;
    }
    uint Notify(const QString& appName, uint replacesId, const QString& icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout) {
        if (refused())
            return 0;
        // Recorded before the hold is looked at, so showAndWait() sees the call arrive even when
        // its answer is still kept back.
        notified.push_back({appName, replacesId, icon, summary, body, actions, hints, timeout});
        if (holding) {
            setDelayedReply(true);
            held.push_back(message());
            return 0;
        }
        // The first notice gets id 41, the second 42; the tests rely on these numbers. A new
        // FakeService starts again at 41, so two services can hand out the same id.
        return static_cast<uint>(notified.size()) + 40;
    }
    void CloseNotification(uint id) {
        if (!refused())
            closed.push_back(id);
    }

private:
    QDBusConnection bus;

    // Sends the error itself when failing. sendErrorReply() also suppresses the normal reply, so
    // what the calling slot returns afterwards never reaches the client.
    bool refused() {
        if (failing)
            sendErrorReply(QDBusError::Failed, "kaputt");
        return failing;
    }
};

// Three named connections give the service, a stranger and a successor unique names of their own
// on the bus, apart from the shared session connection the client uses. Client and services live
// in the same thread, so a blocking call by the client cannot be answered before it returns.
class NotificationService : public testing::Test {
protected:
    NotificationService()
        : serverBus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "service")),
          strangerBus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "stranger")),
          newcomerBus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "newcomer")) {
        server = std::make_unique<FakeService>(serverBus);
        icon.fill(Qt::red);
    }
    ~NotificationService() override {
        // Withdrawing first leaves shownId at 0, so the client's destructor makes no blocking
        // call. settle() then lets late answers reach the client while it still exists.
        if (client)
            client->withdraw();
        settle();
        // The client and the services go before the connections, since the services still
        // unregister their name and object through them.
        client.reset();
        server.reset();
        newcomer.reset();
        QDBusConnection::disconnectFromBus("service");
        QDBusConnection::disconnectFromBus("stranger");
        QDBusConnection::disconnectFromBus("newcomer");
    }
    void start() {
        client =
            std::make_unique<FreedesktopNotification>("Wecker", "example.quendrix.Wecker", icon);
    }
    // Returns once the service has recorded the notice, which may be before the client has
    // received its id. A test that needs the id known must call settle() next.
    void showAndWait(const Notice& notice) {
        const std::size_t before = server->notified.size();
        client->show(notice, [this] { ++picked; });
        ASSERT_TRUE(waitFor([&] { return server->notified.size() == before + 1; }));
    }
    // Everything the service's and the stranger's connections sent before has reached
    // the client and its event loop: a ping from each to the client comes back after it.
    void settle() {
        for (QDBusConnection* from : {&serverBus, &strangerBus, &newcomerBus}) {
            // Messages from one connection to one receiver keep their order, so the answer to the
            // ping shows that earlier ones have arrived. QtDBus answers Peer.Ping itself; the
            // client need not export an object for it.
            const QDBusMessage ping =
                QDBusMessage::createMethodCall(QDBusConnection::sessionBus().baseService(), "/",
                                               "org.freedesktop.DBus.Peer", "Ping");
            const QDBusPendingCall pending = from->asyncCall(ping);
            waitFor([&] { return pending.isFinished(); });
        }
        // Slots for signals that have arrived may still be queued for this thread; this runs them
        // before the test looks at the result.
        QCoreApplication::processEvents();
    }

    QDBusConnection serverBus;
    QDBusConnection strangerBus;
    // Takes the service's name once the first service left it.
    QDBusConnection newcomerBus;
    std::unique_ptr<FakeService> server;
    std::unique_ptr<FakeService> newcomer;
    std::unique_ptr<FreedesktopNotification> client;
    QImage icon{16, 16, QImage::Format_ARGB32};
    int picked = 0;
};

// The body holds "&", "<" and ">" so that escaping shows. Together with day it covers both
// urgencies.
const Notice ring{"Wecker", "Kaffee & <Kuchen>", Notice::Urgency::Critical, "Wecker stoppen"};
const Notice day{"Nicht vergessen 12.06.2025", "Anna 35", Notice::Urgency::Normal, "Anzeigen"};

TEST_F(NotificationService, ANoticeCarriesItsUrgencyActionDesktopEntryAndIcon) {
    // Fails when something else already owns the name on this bus; the client would then be
    // talking to that service instead of the fake.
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
        // The type is checked on its own because toInt() would accept an int as well, while the
        // notification specification wants a byte.
        EXPECT_EQ(got.hints.value("urgency").metaType(), QMetaType::fromType<uchar>());
        EXPECT_EQ(got.hints.value("urgency").toInt(), critical ? 2 : 1);
        EXPECT_EQ(got.hints.value("desktop-entry").toString(), "example.quendrix.Wecker");
        EXPECT_TRUE(got.hints.contains("image-data"));
        EXPECT_EQ(got.timeout, critical ? 0 : -1) << "a critical one stays until answered";
    }
    // Holds whichever comes first. If id 41 has arrived, the second show() closes it while
    // withdrawing; if not, its late answer carries an outdated number and is closed on arrival.
    EXPECT_TRUE(waitFor([&] { return server->closed == std::vector<uint>{41}; }))
        << "the second replaced the first";
}

TEST_F(NotificationService, AServiceReadingMarkupGetsTheBodyEscaped) {
    // Must be set before the first notice, as the client asks once and keeps the answer until the
    // name changes hands.
    server->capabilities << "body-markup";
    start();
    showAndWait(ring);
    EXPECT_EQ(server->notified.back().body, "Kaffee &amp; &lt;Kuchen&gt;");
}

// Texts from a list the user edits by hand: all of it arrives, markup only as text.
TEST_F(NotificationService, AnyTextOfTheListArrivesWhole) {
    const QString nul(QChar(0));
    const QString longText(1 << 20, 'x');
    struct Case {
        QString text;
        QString plain;
        QString escaped;
    };
    // Null characters are dropped. A "&amp;" typed by the user becomes "&amp;amp;", so it is
    // displayed as typed. The lone surrogate 0xD800 has no UTF-8 form and arrives as "?". The long
    // text has 1,048,576 characters.
    const Case cases[] = {
        {"Anna" + nul + "Bert" + nul, "AnnaBert", "AnnaBert"},
        {"<a href=\"https://x\">&amp;</a>", "<a href=\"https://x\">&amp;</a>",
         "&lt;a href=&quot;https://x&quot;&gt;&amp;amp;&lt;/a&gt;"},
        {"a\x01\x1b[31m\tb\r\n\u0081", "a\x01\x1b[31m\tb\r\n\u0081", "a\x01\x1b[31m\tb\r\n\u0081"},
        {QString("a") + QChar(0xD800) + "b", "a?b", "a?b"},
        {longText, longText, longText},
    };
    for (const bool markup : {false, true}) {
        if (markup)
            server->capabilities << "body-markup";
        // A fresh client is needed in the second pass, since the first one has already remembered
        // that the service reads no markup.
        start();
        for (const Case& c : cases) {
            showAndWait({"Wecker", c.text, Notice::Urgency::Critical, "Wecker" + nul + " stoppen"});
            const Received& got = server->notified.back();
            EXPECT_EQ(got.body, markup ? c.escaped : c.plain) << c.text.left(40).toStdString();
            EXPECT_EQ(got.actions.value(1), "Wecker stoppen");
        }
        // start() destroys this client in the next pass. With a notice still shown, its destructor
        // would block on a service that lives in this very thread.
        client->withdraw();
    }
}

TEST_F(NotificationService, OnlyTheServicesPickOfTheShownNoticesActionCounts) {
    start();
    showAndWait(ring);
    // The client must know id 41 by now; otherwise the picks below would be dropped for want of an
    // id, not for their own flaw.
    settle();
    // Three picks, each with one thing wrong: the sender, the id, then the key.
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

TEST_F(NotificationService, AnotherPeersSignalsCountForNothingAlsoSentToTheClientAlone) {
    start();
    showAndWait(ring);
    settle();
    const QString us = QDBusConnection::sessionBus().baseService();
    server->invoke(41, "aktion", strangerBus, us);
    // Had either report been believed, shownId would be 0 and the action gone, and the service's
    // own pick at the end would do nothing.
    server->reportClosed(41, strangerBus);
    server->reportClosed(41, strangerBus, us);
    settle();
    EXPECT_EQ(picked, 0);
    server->invoke(41, "aktion", serverBus, us);
    EXPECT_TRUE(waitFor([&] { return picked == 1; })) << "the notice is still ours";
}

TEST_F(NotificationService, ANewOwnerOfTheNameKnowsNothingOfTheOldServicesNotice) {
    start();
    showAndWait(ring);
    settle();
    // The name is left without an owner, which makes the client forget id 41 and the markup
    // answer. When the newcomer then takes the free name, only the owner is updated.
    server.reset();
    newcomer = std::make_unique<FakeService>(newcomerBus);
    newcomer->capabilities << "body-markup";
    ASSERT_TRUE(newcomer->owned);
    newcomer->invoke(41, "aktion");
    settle();
    EXPECT_EQ(picked, 0) << "41 was the old service's id";

    client->show(ring, [this] { ++picked; });
    ASSERT_TRUE(waitFor([&] { return newcomer->notified.size() == 1; }));
    EXPECT_EQ(newcomer->notified.back().body, "Kaffee &amp; &lt;Kuchen&gt;")
        << "the new service was asked whether it reads markup";
    settle();
    // Had the client kept 41, the withdraw() inside show() would have sent a close for it to the
    // newcomer, whose own first notice also gets 41.
    EXPECT_TRUE(newcomer->closed.empty()) << "the old id names another notice here";
    newcomer->invoke(41, "aktion");
    EXPECT_TRUE(waitFor([&] { return picked == 1; }));
}

TEST_F(NotificationService, TheAnswersOfAServiceThatLostTheNameCountForNothing) {
    server->holding = true;
    start();
    showAndWait(ring);
    // Takes the name while the first Notify is still unanswered. The change of owner is announced
    // before the old service answers, so the client can tell that 41 comes from the wrong
    // connection.
    newcomer = std::make_unique<FakeService>(newcomerBus, FakeService::Name::TakeOver);
    ASSERT_TRUE(newcomer->owned);
    server->answer(0, QVariant::fromValue(uint(41)));
    settle();
    newcomer->invoke(41, "aktion");
    settle();
    EXPECT_EQ(picked, 0);
    client->withdraw();
    settle();
    // The refused answer left shownId at 0, so withdraw() had nothing to close.
    EXPECT_TRUE(newcomer->closed.empty());

    // The old object must be gone before its successor is built: both use the same connection and
    // path, and the old destructor would otherwise unregister the path under the new one. The same
    // holds for the newcomer below.
    server.reset();
    server = std::make_unique<FakeService>(serverBus, FakeService::Name::TakeOver);
    server->holdingCapabilities = true;
    client->show(ring, [this] { ++picked; });
    ASSERT_TRUE(waitFor([&] { return server->heldCapabilities.size() == 1; }));
    newcomer.reset();
    newcomer = std::make_unique<FakeService>(newcomerBus, FakeService::Name::TakeOver);
    newcomer->capabilities << "body-markup";
    // This answer comes from a service that no longer owns the name. The client discards it and,
    // as a notice is still waiting, puts the question to the newcomer.
    server->answerCapabilities();
    ASSERT_TRUE(waitFor([&] { return newcomer->notified.size() == 1; }))
        << "the notice waits for the new service's capabilities";
    EXPECT_TRUE(server->notified.empty());
    EXPECT_EQ(newcomer->notified.back().body, "Kaffee &amp; &lt;Kuchen&gt;");
}

TEST_F(NotificationService, AnAnswerOfTheWrongTypeShowsNothingAndAnyNumberIsAnId) {
    server->holding = true;
    start();
    showAndWait(ring);
    // Text where a uint is expected turns the reply into an error, so no id is stored and the pick
    // of 41 finds no notice.
    server->answer(0, QString("41"));
    settle();
    server->invoke(41, "aktion");
    settle();
    EXPECT_EQ(picked, 0);

    showAndWait(ring);
    // The second show() withdrew a notice whose id was never learned, so no close was sent.
    EXPECT_TRUE(server->closed.empty());
    // Only 0 means "no notice" to the client; the largest uint has to work like any other id.
    constexpr uint largest = 0xFFFFFFFF;
    server->answer(1, QVariant::fromValue(largest));
    settle();
    server->invoke(largest, "aktion");
    EXPECT_TRUE(waitFor([&] { return picked == 1; }));
    client->withdraw();
    EXPECT_TRUE(waitFor([&] { return server->closed == std::vector<uint>{largest}; }));
}

TEST_F(NotificationService, ALateAnswerClosesItsOwnNoticeAndLeavesTheNewOneAlone) {
    server->holding = true;
    start();
    showAndWait(ring);
    client->withdraw();
    showAndWait(day);
    // The first notice was sent as number 1; withdraw() set current to 0 and the second show() set
    // it to 2. Id 50 belongs to number 1 and is closed at once, while 51 matches current and
    // becomes shownId.
    server->answer(0, QVariant::fromValue(uint(50)));
    server->answer(1, QVariant::fromValue(uint(51)));
    ASSERT_TRUE(waitFor([&] { return server->closed == std::vector<uint>{50}; }));
    server->invoke(50, "aktion");
    settle();
    EXPECT_EQ(picked, 0) << "the stopped ring's notice";
    server->invoke(51, "aktion");
    EXPECT_TRUE(waitFor([&] { return picked == 1; }));
}

TEST_F(NotificationService, AFailingServiceLeavesNothingAndTheNextNoticeComesThrough) {
    server->failing = true;
    start();
    // The refused capability query drops the notice before Notify is ever called, so nothing is
    // recorded and there is no id to close.
    client->show(ring, [this] { ++picked; });
    settle();
    client->withdraw();
    EXPECT_TRUE(server->notified.empty());
    EXPECT_TRUE(server->closed.empty());

    server->failing = false;
    // The capabilities are still unknown after the failure, so this notice asks for them again and
    // is then sent.
    showAndWait(day);
    EXPECT_EQ(server->notified.back().summary, day.summary);
}

TEST_F(NotificationService, TheEndOfTheProgramClosesItsNotice) {
    start();
    showAndWait(ring);
    // Without the id the destructor would send no close.
    settle();
    // The destructor's call blocks the thread the service runs in, so it can wait out its full
    // second; the service records the close only once events are processed again.
    client.reset();
    EXPECT_TRUE(waitFor([&] { return server->closed == std::vector<uint>{41}; }));
}

} // namespace

#include "freedesktop_notification_test.moc"
