// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The birthday reminder's main paths on a Wayland compositor: natively and through
// XWayland, each run with a tray watcher and a notification server on its bus.

#include "../gt_form.h"
#include "../gt_pictures.h"
#include "desktop/freedesktop_notification.h"
#include "testing/dunst_server.h"
#include "testing/gt_form_fixture.h"
#include "testing/tray_panel.h"

#include <QDate>
#include <QGroupBox>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace geburtstage {
namespace {

class OnWeston : public testing::Test, public GTFormFixture {
protected:
    OnWeston() {
        clock.set(makeDateTime(2025, 6, 11, 23, 59, 50));
        writeList({entry(-1, "Gestern"), entry(1, "Anna #1990")});
        form = makeGTForm();
        form->setNotification(&notification);
        timer = form->findChild<QTimer*>("AnzeigeTimer");
        timer->start();
    }

    bool onScreen() const {
        return form->isVisible() && form->windowHandle() && form->windowHandle()->isExposed();
    }

    FreedesktopNotification notification{"Geburtstage", "example.quendrix.Geburtstage",
                                         programPicture().toImage()};
    DunstServer dunst;
    std::unique_ptr<TGTForm> form;
    QTimer* timer = nullptr;
};

TEST_F(OnWeston, ThePlatformIsTheOneAsked) {
    EXPECT_EQ(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
}

TEST_F(OnWeston, StartTrayComeBackNewDayAndShowThroughTheNotification) {
    fire(timer);
    ASSERT_TRUE(waitFor([&] { return onScreen(); })) << "started";
    TrayPanel panel;
    form->insymbol();
    ASSERT_FALSE(form->isVisible());
    ASSERT_TRUE(waitFor([&] { return panel.items().size() == 1; })) << "in the tray";
    ASSERT_TRUE(panel.click(panel.items().constFirst(), "Activate"));
    ASSERT_TRUE(waitFor([&] { return onScreen(); })) << "back from the tray";
    form->insymbol();

    clock.advanceSeconds(15);
    fire(timer);
    ASSERT_TRUE(waitFor([&] { return onScreen(); })) << "the new day's panels";
    EXPECT_TRUE(form->findChild<QGroupBox*>("HeuteGroupBox")->isVisible());
    ASSERT_TRUE(waitFor([&] { return dunst.displayed() == 1; }));
    form->insymbol();
    ASSERT_TRUE(dunst.pickAction());
    EXPECT_TRUE(waitFor([&] { return onScreen(); })) << "shown by the notification";
}

// The built program as a session starts it: Qt's platform of its own choice (X
// where XWayland offers it) and its own notification client, on a list with an
// entry today and tomorrow (should the day change on the way).
TEST_F(OnWeston, TheProgramNotifiesTheDayAndItsEndWithdrawsTheNotice) {
    form.reset();
    const QDate today = QDate::currentDate();
    writeList({today.toString("dd.MM.") + " Programmtest",
               today.addDays(1).toString("dd.MM.") + " Programmtest"});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(prog);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(GEBURTSTAGE_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted());

    ASSERT_TRUE(waitFor([&] { return dunst.displayed() == 1; }));
    const QStringList offered = dunst.menu();
    ASSERT_EQ(offered.size(), 1);
    EXPECT_TRUE(offered.constFirst().startsWith("#Anzeigen (Nicht vergessen "));
    if (qEnvironmentVariableIsSet("DISPLAY")) {
        EXPECT_EQ(QProcess::execute("xdotool", {"search", "--name", "Nicht vergessen"}), 0)
            << "an X window on XWayland";
    }

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(dunst.displayed(), 0);
    ASSERT_EQ(dunst.history().size(), 1u);
    EXPECT_EQ(dunst.history().front().body, "Programmtest");
    EXPECT_EQ(dunst.history().front().urgency, "normal");
}

} // namespace
} // namespace geburtstage
