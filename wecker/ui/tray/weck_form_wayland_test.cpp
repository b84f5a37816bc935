// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The alarm clock's main paths on a Wayland compositor: natively and through
// XWayland, each run with a tray watcher and a notification server on its bus.

#include "desktop/freedesktop_notification.h"
#include "testing/dunst_server.h"
#include "testing/tray_panel.h"
#include "testing/wait_for.h"
#include "testing/weck_form_fixture.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSystemTrayIcon>
#include <QWindow>
#include <gtest/gtest.h>

namespace wecker {
namespace {

// Follows an alarm on a Wayland compositor from the tray through the ring to its stop, first with
// the form inside the test and then with the built program. The fixture gives the form the real
// tray check and a real notification client, while TrayPanel and DunstServer watch from the other
// side of the bus. Window, tray and notices change asynchronously, so each step waits for the
// state the next one needs.
class OnWeston : public testing::Test, public WeckFormFixture {
protected:
    OnWeston() {
        startWith({"MDMDFSS Zeit: Meldung>Sound  h+0", "1111111 09:00 Kaffee>Kaffee.wav"});
        form->setTrayAreaCheck(&QSystemTrayIcon::isSystemTrayAvailable);
        form->setNotification(&notification);
        form->show();
    }
    ~OnWeston() override {
        // The test of the built program resets the form, so it can be null here. Otherwise it must
        // let go of the notification, which is destroyed before the base class's form.
        if (form)
            form->setNotification(nullptr);
    }

    bool onScreen() const {
        // isVisible turns true as soon as the window is shown; isExposed tells that the compositor
        // really presents it. The window handle is null until the native window exists.
        return form->isVisible() && form->windowHandle() && form->windowHandle()->isExposed();
    }

    FreedesktopNotification notification{"Wecker", "example.quendrix.Wecker",
                                         QImage(":/wecker/pictures/WeckerSymbol.png")};
    DunstServer dunst;
};

TEST_F(OnWeston, ThePlatformIsTheOneAsked) {
    // On a platform other than the one asked for, the other tests could pass without covering the
    // path they are run for.
    EXPECT_EQ(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
}

TEST_F(OnWeston, StartTrayComeBackRingAndStopThroughTheNotification) {
    ASSERT_TRUE(waitFor([&] { return onScreen(); })) << "started";
    TrayPanel panel;
    // Calling the slot directly spares the five seconds HideTimer would wait.
    form->HideTimerTimer();
    ASSERT_TRUE(waitFor([&] { return !form->isVisible(); })) << "to the tray";
    ASSERT_TRUE(waitFor([&] { return panel.items().size() == 1; }));
    ASSERT_TRUE(panel.click(panel.items().constFirst(), "Activate"));
    ASSERT_TRUE(waitFor([&] { return onScreen(); })) << "back from the tray";
    // With no panel showing, AusItemClick minimises the window, so the ring below has to bring it
    // out of the tray.
    form->AusItemClick();
    ASSERT_TRUE(waitFor([&] { return !form->isVisible(); }));

    const int* paints = countPanelPaints();
    int paintsAtOpen = -1;
    // Keeps the number of paints at the moment the sound is opened. The -1 stays if it is never
    // opened, and 0 means it came before the first paint; both fail the check for at least 1.
    player.onOpen = [&] { paintsAtOpen = *paints; };
    tickAt(monday(9, 0, 0));
    ASSERT_TRUE(ringing());
    ASSERT_TRUE(waitFor([&] { return onScreen() && player.isPlaying(); }));
    EXPECT_GE(paintsAtOpen, 1) << "the panel before the sound";
    ASSERT_TRUE(waitFor([&] { return dunst.displayed() == 1; }));
    ASSERT_TRUE(dunst.pickAction());
    ASSERT_TRUE(waitFor([&] { return !ringing(); }));
    EXPECT_TRUE(waitFor([&] { return dunst.displayed() == 0; }));
    ASSERT_EQ(dunst.history().size(), 1u);
    EXPECT_EQ(dunst.history().front().urgency, "critical");
}

// The built program as a session starts it: Qt's platform of its own choice (X
// where XWayland offers it), its own notification client; an alarm in the minute of
// its start rings at its first tick.
TEST_F(OnWeston, TheProgramRingsWithItsNotificationAndItsEndWithdrawsIt) {
    // With the form gone, a notice on the bus can only come from the started program.
    form.reset();
    const QDateTime now = QDateTime::currentDateTime();
    QStringList table{"MDMDFSS Zeit: Meldung>Sound  h+0"};
    // Two rows cover a start at the end of a minute: begun at 10:14:59, the table holds 10:14 and
    // 10:15, so a first tick at 10:15:00 still finds an alarm.
    for (const QDateTime& minute : {now, now.addSecs(60)})
        table << "1111111 " + minute.toString("HH:mm") + " Programmtest>Kaffee.wav";
    writeLineFile(daten + "Weckzeit.ini", table);
    QProcess wecker;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    wecker.setProcessEnvironment(environment);
    wecker.setWorkingDirectory(prog);
    wecker.setProcessChannelMode(QProcess::ForwardedChannels);
    wecker.start(WECKER_PROGRAM, {});
    ASSERT_TRUE(wecker.waitForStarted());

    ASSERT_TRUE(waitFor([&] { return dunst.displayed() == 1; }));
    const QStringList offered = dunst.menu();
    ASSERT_EQ(offered.size(), 1);
    EXPECT_TRUE(offered.constFirst().startsWith("#Wecker stoppen (Wecker) ["));
    // xdotool sees X windows only, so finding the title shows that the program chose X rather than
    // native Wayland.
    if (qEnvironmentVariableIsSet("DISPLAY")) {
        EXPECT_EQ(QProcess::execute("xdotool", {"search", "--name", "Pemos Wecker"}), 0)
            << "an X window on XWayland";
    }

    // On Unix this sends SIGTERM, which the program must turn into its normal end, withdrawing the
    // notice on the way.
    wecker.terminate();
    ASSERT_TRUE(wecker.waitForFinished(30000));
    EXPECT_EQ(wecker.exitCode(), 0);
    // Read without waiting, since the notice has to be gone by the time the process has ended.
    EXPECT_EQ(dunst.displayed(), 0) << "withdrawn at the end";
    ASSERT_EQ(dunst.history().size(), 1u);
    EXPECT_EQ(dunst.history().front().body, "Programmtest");
}

} // namespace
} // namespace wecker
