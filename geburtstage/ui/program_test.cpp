// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_box.h"
#include "desktop/bring_forward.h"
#include "desktop/single_instance.h"
#include "gt_form.h"
#include "program_windows.h"
#include "sound/system_sound.h"
#include "testing/gt_form_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace geburtstage {
namespace {

// Runs the built program as a process of its own and checks how it behaves beside a copy that is
// already running. The first test starts two processes; the other two claim the window title
// inside the test, so that the process started later finds a running copy here and hands over to
// it. The claim therefore has to come before that process. What it sends is handled in this
// process's event loop, so results are awaited with waitFor instead of being read at once.
class ProgramTest : public testing::Test, public GTFormFixture {
protected:
    // Returns void because ASSERT_TRUE needs it; a failed start leaves this helper, not the
    // calling test.
    void startProgram(QProcess& process) {
        process.setWorkingDirectory(prog);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(GEBURTSTAGE_PROGRAM, {});
        ASSERT_TRUE(process.waitForStarted());
    }
    // Also true for a process that was not started yet, so it means something only after
    // startProgram.
    static bool ended(const QProcess& process) { return process.state() == QProcess::NotRunning; }
};

TEST_F(ProgramTest, FirstStartSeedsFromTheSampleAndASecondStartEndsWithZero) {
    for (const QString name : {"Geburtstage.ini", "noten.jpg", "stern.bmp"})
        ASSERT_TRUE(QFile::copy(QString(SAMPLE_FOLDER) + "/" + name, prog + name));
    QProcess first;
    startProgram(first);
    // The title is claimed first; the list is seeded next.
    ASSERT_TRUE(waitFor([&] { return QFile::exists(daten + "Geburtstage.ini") || ended(first); }));
    // The wait above also stops when the program dies early; this tells the two outcomes apart.
    ASSERT_FALSE(ended(first));
    EXPECT_TRUE(findWindow("Info Jubelbote"));

    const auto seeded = readLineFile(daten + "Geburtstage.ini");
    ASSERT_TRUE(seeded);
    // The seeded entry is expected to name its picture by the full path in the program folder.
    EXPECT_TRUE(seeded->contains("27.01. Wolfgang Amadeus Mozart #1756>" + prog + "noten.jpg"));
    EXPECT_EQ(seeded->size(), readLineFile(prog + "Geburtstage.ini")->size());

    QProcess second;
    startProgram(second);
    ASSERT_TRUE(waitFor([&] { return ended(second); }));
    // An exit code has a meaning only after a normal exit, so the status is checked first.
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(ended(first));

    // The first copy would run on; it is ended and waited for before its QProcess is destroyed.
    first.terminate();
    first.waitForFinished();
}

TEST_F(ProgramTest, ASecondStartBringsTheRunningCopyForwardFromTheTray) {
    clock.set(makeDateTime(2025, 6, 11, 9));
    writeList({entry(0, "Heute")});
    // This process plays the running copy. Without the claim the started program would become the
    // running copy itself and not end.
    const auto claim = claimOrWake(infoJubelboteTitle);
    ASSERT_TRUE(claim);
    TGTForm running(openDocument(), clock, desktop, clips, music);
    // Answers for the display, so that going into the tray does not depend on a tray being there.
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
    // The end of the second process and the window's return are separate events, so the second is
    // awaited too.
    ASSERT_TRUE(
        waitFor([&] { return running.findChild<QGroupBox*>("HeuteGroupBox")->isVisible(); }));
    EXPECT_EQ(running.windowTitle(), "Nicht vergessen 11.06.2025");
    EXPECT_TRUE(running.isVisible());
    EXPECT_FALSE(running.findChild<QSystemTrayIcon*>("TrayIcon")->isVisible());
    EXPECT_TRUE(running.findChild<QTimer*>("HideTimer")->isActive());
}

// Connected to the running copy's channel, and silent.
struct IdlePeer {
    IdlePeer() {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(windowSocketPath(infoJubelboteTitle));
        // Copies at most one byte less than the field holds, so the zero from the initialiser
        // stays as terminator: with 108 bytes, at most 107 are copied.
        std::memcpy(address.sun_path, path.constData(),
                    std::min(sizeof address.sun_path - 1, size_t(path.size())));
        connected = fd >= 0 &&
                    ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~IdlePeer() { ::close(fd); }
    // The destructor closes fd; a copy would close the same number a second time.
    IdlePeer(const IdlePeer&) = delete;
    IdlePeer& operator=(const IdlePeer&) = delete;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool connected = false;
};

// A box shown at the start turns the event loop; an import handed over meanwhile,
// while sixteen peers that never send a word hold the channel's places, still lands.
TEST_F(ProgramTest, AnImportDuringTheStartBoxAndBesideIdlePeersLands) {
    // A folder under the list's name cannot be read as a file, which provokes the read error box
    // expected below.
    QDir().mkpath(prog + "Geburtstage.ini");
    const auto claim = claimOrWake(infoJubelboteTitle);
    ASSERT_TRUE(claim);
    std::vector<IdlePeer> idle(16);
    for (const IdlePeer& peer : idle)
        ASSERT_TRUE(peer.connected);
    SystemSound sound;
    ProgramWindows windows(*claim, sound);
    // The box is queued for the event loop, so start returns and the import can be prepared before
    // it appears.
    windows.start();
    const QString vcf = home.path() + "/anna.vcf";
    writeTestFile(vcf, "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna\r\nBDAY:1980-03-14\r\nEND:VCARD\r\n");
    QProcess importer;
    importer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    importer.start(GEBURTSTAGE_PROGRAM, {"--import", vcf});
    // The box is closed once the import has been answered.
    QString shown;
    QTimer closer;
    closer.setInterval(20);
    // Fires inside the box's own event loop. Closing waits for the importer's end, which proves
    // that the import was answered while the box was still up.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && ended(importer)) {
            shown = box->text();
            box->close();
        }
    });
    closer.start();
    const auto landed = [&] {
        const auto list = readLineFile(daten + "Geburtstage.ini");
        return list && list->contains("14.03. Anna #1980");
    };
    EXPECT_TRUE(waitFor([&] { return ended(importer) && !shown.isEmpty() && landed(); }));
    EXPECT_EQ(shown, "Lesefehler Geburtstage.ini");
    EXPECT_EQ(importer.exitCode(), 0);
}

} // namespace
} // namespace geburtstage
