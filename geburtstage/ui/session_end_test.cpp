#include "gt_form_fixture.h"

#include "platform/registry.h"
#include "testing/xvfb_display.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>

namespace geburtstage {
namespace {

const QString settingsKey = "Software\\Quendrix\\Geburtstage";

// The built birthday reminder on a display of its own, ended the ways a session ends.
class SessionEndTest : public testing::Test, public GTFormFixture {};

TEST_F(SessionEndTest, SignalsAndTheLossOfTheDisplayRunTheNormalEnd) {
    struct Way {
        const char* what;
        int signal; // 0: the X server goes away
    };
    writeList({});
    for (const Way way : {Way{"SIGTERM", SIGTERM}, Way{"SIGHUP", SIGHUP}, Way{"SIGINT", SIGINT},
                          Way{"display lost", 0}}) {
        SCOPED_TRACE(way.what);
        XvfbDisplay display;
        if (!display.running())
            GTEST_SKIP() << display.why().toStdString();
        deleteRegistryTree(Hive::CurrentUser, settingsKey);

        QProcess program;
        program.setProcessEnvironment(display.environment());
        program.setWorkingDirectory(prog);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(GEBURTSTAGE_PROGRAM, {});
        ASSERT_TRUE(program.waitForStarted());
        ASSERT_TRUE(waitFor([&] {
            return display.showsWindow("^(Geburtstage|Nicht vergessen .*)$") ||
                   program.state() == QProcess::NotRunning;
        }));
        ASSERT_EQ(program.state(), QProcess::Running);
        ASSERT_FALSE(RegistryKey::openReadOnly(Hive::CurrentUser, settingsKey));

        if (way.signal)
            ::kill(static_cast<pid_t>(program.processId()), way.signal);
        else
            display.kill();
        ASSERT_TRUE(waitFor([&] { return program.state() == QProcess::NotRunning; }));

        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        if (way.signal) {
            EXPECT_EQ(program.exitCode(), 0);
        }
        const auto settings = RegistryKey::openReadOnly(Hive::CurrentUser, settingsKey);
        ASSERT_TRUE(settings);
        EXPECT_TRUE(settings->readString("Datum"));
        EXPECT_EQ(settings->readString("Edittag"), "01.01.");
        EXPECT_TRUE(settings->readDWord("Top"));
        EXPECT_TRUE(settings->readDWord("Left"));
    }
}

} // namespace
} // namespace geburtstage
