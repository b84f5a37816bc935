// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which session bus the programs use: the private one on_private_desktop.sh
// started, and a silent one that takes connections and never says a word.

#include "desktop/session_bus.h"

#include "testing/silent_bus.h"

#include <QDBusConnection>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Restores the session's address at the end.
class SessionBusAddress : public testing::Test {
protected:
    ~SessionBusAddress() override { qputenv("DBUS_SESSION_BUS_ADDRESS", session); }

    const QByteArray session = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    SilentBus silent;
};

TEST_F(SessionBusAddress, OnlyABusThatAnswersCounts) {
    ASSERT_FALSE(session.isEmpty());
    ASSERT_TRUE(silent.listening);
    EXPECT_FALSE(busAnswers(silent.address(), 100ms)) << "it never answers";
    EXPECT_TRUE(busAnswers(session, 60s)) << "it answers long before, also beside a silent one";
    QTemporaryDir empty;
    EXPECT_FALSE(busAnswers("unix:path=" + empty.filePath("bus").toUtf8(), 60s));
    EXPECT_FALSE(busAnswers("nonsense", 60s));
}

TEST_F(SessionBusAddress, ASilentSessionBusCountsAsNoneAndEveryUseFailsAtOnce) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", silent.address());
    dropSilentSessionBus();
    EXPECT_FALSE(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "after").isConnected());
    QDBusConnection::disconnectFromBus("after");

    qputenv("DBUS_SESSION_BUS_ADDRESS", session);
    dropSilentSessionBus();
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), session);
}

} // namespace
