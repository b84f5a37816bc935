#include "gt_form_fixture.h"

#include "platform/registry.h"
#include "platform/store_keys.h"
#include "testing/session_end_ways.h"
#include "testing/xvfb_display.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace geburtstage {
namespace {

const QString settingsKey = store_keys::program("Geburtstage");

// The built birthday reminder on a display of its own, ended the ways a session ends.
class SessionEndTest : public testing::Test, public GTFormFixture {};

TEST_F(SessionEndTest, SignalsAndTheLossOfTheDisplayRunTheNormalEnd) {
    writeList({});
    for (const SessionEndWay& way : sessionEndWays) {
        SCOPED_TRACE(way.what);
        XvfbDisplay display;
        if (!display.running())
            GTEST_SKIP() << display.why().toStdString();
        deleteRegistryTree(Hive::CurrentUser, settingsKey);

        QProcess program;
        ASSERT_TRUE(startShowing(program, display, GEBURTSTAGE_PROGRAM, prog,
                                 "^(Geburtstage|Nicht vergessen .*)$"));
        ASSERT_FALSE(RegistryKey::openReadOnly(Hive::CurrentUser, settingsKey));

        ASSERT_TRUE(endTheWay(program, display, way));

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
