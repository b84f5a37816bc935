// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/weck_form_fixture.h"

#include "settings/registry.h"
#include "settings/store_keys.h"
#include "testing/session_end_ways.h"
#include "testing/silent_bus.h"
#include "testing/xvfb_display.h"

#include <QDirIterator>
#include <QProcess>
#include <gtest/gtest.h>

namespace wecker {
namespace {

// Starts the built program as a process of its own on a private display, ends it in each way
// sessionEndWays lists and reads what it left behind: the log in daten and the values under
// settingsKey. Before each of these runs both are cleared, so what is found afterwards comes from
// that run alone. A second test starts the program against a bus that never answers. Both tests
// switch Logging on before the start, because the log lines tell how far the program got.
const QString settingsKey = store_keys::program("Wecker");

// The built alarm clock on a display of its own, ended the ways a session ends.
class SessionEndTest : public testing::Test, public WeckFormFixture {
protected:
    QStringList logLines() const {
        // Only the first matching file is read. A missing or unreadable log gives an empty list,
        // so callers check the size before they index.
        QDirIterator logs(daten, {"Log*.txt"}, QDir::Files);
        return logs.hasNext() ? readLineFile(logs.next()).value_or(QStringList()) : QStringList();
    }
};

TEST_F(SessionEndTest, SignalsAndTheLossOfTheDisplayRunTheNormalEnd) {
    for (const SessionEndWay& way : sessionEndWays) {
        SCOPED_TRACE(way.what);
        XvfbDisplay display;
        if (!display.running())
            GTEST_SKIP() << display.why().toStdString();
        // The order matters: deleting the tree after writing Logging would take the value away,
        // and the form reads it at its start to decide on the Start line.
        deleteRegistryTree(Hive::CurrentUser, settingsKey);
        RegistryKey::openForWriting(Hive::CurrentUser, settingsKey, true)->writeDWord("Logging", 1);
        QDir(daten).removeRecursively();

        QProcess wecker;
        ASSERT_TRUE(startShowing(wecker, display, WECKER_PROGRAM, prog, "^Pemos Wecker$"));
        ASSERT_EQ(logLines().size(), 1);

        ASSERT_TRUE(endTheWay(wecker, display, way));

        EXPECT_EQ(wecker.exitStatus(), QProcess::NormalExit);
        // Without a signal, as when the display goes away, the exit code is left open; the process
        // must still not crash.
        if (way.signal) {
            EXPECT_EQ(wecker.exitCode(), 0);
        }
        const QStringList log = logLines();
        // Exactly two: FormCloseQuery returns early once it has run, so a second close adds no
        // further Stop line.
        ASSERT_EQ(log.size(), 2);
        EXPECT_TRUE(log[0].startsWith("Start : "));
        EXPECT_TRUE(log[1].startsWith("Stop  : "));
        const auto settings = RegistryKey::openReadOnly(Hive::CurrentUser, settingsKey);
        ASSERT_TRUE(settings);
        EXPECT_TRUE(settings->readString("Datum"));
        EXPECT_TRUE(settings->readDWord("Top"));
        EXPECT_TRUE(settings->readDWord("Left"));
        EXPECT_EQ(settings->readDWord("Logging"), 1u);
    }
}

// A session bus that takes the connection and never answers holds the start up for
// a few seconds, not for good.
TEST_F(SessionEndTest, ASilentSessionBusDoesNotHoldTheStartForGood) {
    XvfbDisplay display;
    if (!display.running())
        GTEST_SKIP() << display.why().toStdString();
    RegistryKey::openForWriting(Hive::CurrentUser, settingsKey, true)->writeDWord("Logging", 1);
    SilentBus silent;
    ASSERT_TRUE(silent.listening);
    const QByteArray session = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", silent.address());
    QProcess wecker;
    const bool shown = startShowing(wecker, display, WECKER_PROGRAM, prog, "^Pemos Wecker$");
    // Put back before the assertion, which leaves the test on failure and would hand the silent
    // address to whatever runs next in this process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", session);
    ASSERT_TRUE(shown);
    EXPECT_EQ(logLines().size(), 1);
    EXPECT_TRUE(endTheWay(wecker, display, sessionEndWays[0]));
}

} // namespace
} // namespace wecker
