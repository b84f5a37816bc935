#include "weck_form_fixture.h"

#include "platform/registry.h"
#include "testing/wait_for.h"
#include "testing/xvfb_display.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>

namespace wecker {
namespace {

const QString settingsKey = "Software\\Quendrix\\Wecker";

// The built alarm clock on a display of its own, ended the ways a session ends.
class SessionEndTest : public testing::Test, public WeckFormFixture {
protected:
    QStringList logLines() const {
        QDirIterator logs(daten, {"Log*.txt"}, QDir::Files);
        return logs.hasNext() ? readLineFile(logs.next()).value_or(QStringList()) : QStringList();
    }
};

TEST_F(SessionEndTest, SignalsAndTheLossOfTheDisplayRunTheNormalEnd) {
    struct Way {
        const char* what;
        int signal; // 0: the X server goes away
    };
    for (const Way way : {Way{"SIGTERM", SIGTERM}, Way{"SIGHUP", SIGHUP}, Way{"SIGINT", SIGINT},
                          Way{"display lost", 0}}) {
        SCOPED_TRACE(way.what);
        XvfbDisplay display;
        if (!display.running())
            GTEST_SKIP() << display.why().toStdString();
        deleteRegistryTree(Hive::CurrentUser, settingsKey);
        RegistryKey::openForWriting(Hive::CurrentUser, settingsKey, true)->writeDWord("Logging", 1);
        QDir(daten).removeRecursively();

        QProcess wecker;
        wecker.setProcessEnvironment(display.environment());
        wecker.setWorkingDirectory(prog);
        wecker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        wecker.start(WECKER_PROGRAM, {});
        ASSERT_TRUE(wecker.waitForStarted());
        ASSERT_TRUE(waitFor([&] {
            return display.showsWindow("^Pemos Wecker$") || wecker.state() == QProcess::NotRunning;
        }));
        ASSERT_EQ(wecker.state(), QProcess::Running);
        ASSERT_EQ(logLines().size(), 1);

        if (way.signal)
            ::kill(static_cast<pid_t>(wecker.processId()), way.signal);
        else
            display.kill();
        ASSERT_TRUE(waitFor([&] { return wecker.state() == QProcess::NotRunning; }));

        EXPECT_EQ(wecker.exitStatus(), QProcess::NormalExit);
        if (way.signal) {
            EXPECT_EQ(wecker.exitCode(), 0);
        }
        const QStringList log = logLines();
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

} // namespace
} // namespace wecker
