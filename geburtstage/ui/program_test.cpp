#include "about_box.h"
#include "desktop/bring_forward.h"
#include "gt_form.h"
#include "testing/gt_form_fixture.h"

#include <QFile>
#include <QGroupBox>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

namespace geburtstage {
namespace {

class ProgramTest : public testing::Test, public GTFormFixture {
protected:
    void startProgram(QProcess& process) {
        process.setWorkingDirectory(prog);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(GEBURTSTAGE_PROGRAM, {});
        ASSERT_TRUE(process.waitForStarted());
    }
    static bool ended(const QProcess& process) { return process.state() == QProcess::NotRunning; }
};

TEST_F(ProgramTest, FirstStartSeedsFromTheSampleAndASecondStartEndsWithZero) {
    for (const QString name : {"Geburtstage.ini", "noten.jpg", "stern.bmp"})
        ASSERT_TRUE(QFile::copy(QString(SAMPLE_FOLDER) + "/" + name, prog + name));
    QProcess first;
    startProgram(first);
    // The title is claimed first; the list is seeded next.
    ASSERT_TRUE(waitFor([&] { return QFile::exists(daten + "Geburtstage.ini") || ended(first); }));
    ASSERT_FALSE(ended(first));
    EXPECT_TRUE(findWindow("Info Jubelbote"));

    const auto seeded = readLineFile(daten + "Geburtstage.ini");
    ASSERT_TRUE(seeded);
    EXPECT_TRUE(seeded->contains("27.01. Wolfgang Amadeus Mozart #1756>" + prog + "noten.jpg"));
    EXPECT_EQ(seeded->size(), readLineFile(prog + "Geburtstage.ini")->size());

    QProcess second;
    startProgram(second);
    ASSERT_TRUE(waitFor([&] { return ended(second); }));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(ended(first));

    first.terminate();
    first.waitForFinished();
}

TEST_F(ProgramTest, ASecondStartBringsTheRunningCopyForwardFromTheTray) {
    clock.set(makeDateTime(2025, 6, 11, 9));
    writeList({entry(0, "Heute")});
    const auto claim = claimOrWake(infoJubelboteTitle);
    ASSERT_TRUE(claim);
    TGTForm running(openDocument(), clock, desktop, clips, music);
    running.trayAreaAvailable = [] { return true; };
    TAboutBox about(*claim);
    QObject::connect(&about, &TAboutBox::bringForward, [&] { running.anzeigen(true); });
    running.insymbol();
    ASSERT_TRUE(running.findChild<QSystemTrayIcon*>("TrayIcon")->isVisible());

    QProcess second;
    startProgram(second);
    ASSERT_TRUE(waitFor([&] { return ended(second); }));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_TRUE(
        waitFor([&] { return running.findChild<QGroupBox*>("HeuteGroupBox")->isVisible(); }));
    EXPECT_EQ(running.windowTitle(), "Nicht vergessen 11.06.2025");
    EXPECT_TRUE(running.isVisible());
    EXPECT_FALSE(running.findChild<QSystemTrayIcon*>("TrayIcon")->isVisible());
    EXPECT_TRUE(running.findChild<QTimer*>("HideTimer")->isActive());
}

} // namespace
} // namespace geburtstage
