// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gt_form.h"

#include "testing/gt_form_fixture.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace geburtstage {
namespace {

// A window with one entry of today, shown by a display with its song playing.
class BackgroundTest : public testing::Test, public GTFormFixture {
protected:
    // The order matters. entry(0, ...) takes its day from the clock, so the clock is set first and
    // the line reads "11.06. Heute>bild.jpg"; the list must be on disk before makeGTForm() opens
    // the document.
    BackgroundTest() {
        clock.set(makeDateTime(2025, 6, 11, 9, 30));
        writeList({entry(0, "Heute>bild.jpg")});
        form = makeGTForm();
        form->trayAreaAvailable = [this] { return trayArea; };
    }

    // The window is made active because Qt gives key shortcuts such as Ctrl+X only to the active
    // window.
    void display() {
        form->anzeigen(true);
        startSong();
        QApplication::setActiveWindow(form.get());
    }
    // Starts a clip and a piece of music at once, as machaus() silences them in separate steps and
    // closes the music only if it is playing.
    void startSong() {
        clips.playClip("Geburtstag");
        music.open("/lieder/song.mp3");
        music.play();
    }
    // True only when both players are silent; stopping one of them is not enough.
    bool songStopped() const { return clips.playing.isEmpty() && !music.isPlaying(); }
    bool inTray() const {
        return !form->isVisible() && form->findChild<QSystemTrayIcon*>("TrayIcon")->isVisible();
    }
    // Armed means that HideTimer runs, so a click on the background or a typed key would hide the
    // window now.
    bool shownArmed() const {
        return form->isVisible() && !form->findChild<QSystemTrayIcon*>("TrayIcon")->isVisible() &&
               form->findChild<QTimer*>("HideTimer")->isActive();
    }
    // The window stays open for good: with HideTimer stopped, single clicks and typed keys no
    // longer hide it.
    bool shownCancelled() const {
        return form->isVisible() && !form->findChild<QTimer*>("HideTimer")->isActive();
    }

    // Read through the lambda whenever the window asks, so a test can change it after the window
    // is built.
    bool trayArea = true;
    std::unique_ptr<TGTForm> form;
};

TEST_F(BackgroundTest, HideTimerSendsToTheTrayAndOnlyALeftPressBringsItBack) {
    display();
    ASSERT_TRUE(shownArmed());
    EXPECT_EQ(form->findChild<QSystemTrayIcon*>("TrayIcon")->toolTip(), "Geburtstage");
    EXPECT_FALSE(form->findChild<QSystemTrayIcon*>("TrayIcon")->icon().isNull());

    // The tick runs HideTimerTimer(), which goes through insymbol() and machaus(); the lines below
    // check the traces of both.
    fire(form->findChild<QTimer*>("HideTimer"));
    EXPECT_TRUE(inTray());
    EXPECT_FALSE(form->findChild<QTimer*>("HideTimer")->isActive());
    EXPECT_TRUE(songStopped());
    // The music has to be stopped before it is closed, so the last two recorded calls are compared
    // in order.
    EXPECT_EQ(music.calls.mid(music.calls.size() - 2), QStringList({"stop", "close"}));
    EXPECT_FALSE(form->Vordergrund);

    // TrayEvent() reacts to Trigger alone. With the other reasons the window must stay hidden, or
    // opening the icon's context menu would already bring it up.
    for (const auto reason : {QSystemTrayIcon::Context, QSystemTrayIcon::DoubleClick,
                              QSystemTrayIcon::MiddleClick, QSystemTrayIcon::Unknown}) {
        form->TrayEvent(reason);
        EXPECT_TRUE(inTray()) << reason;
    }
    form->TrayEvent(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(shownArmed());
    EXPECT_TRUE(form->Vordergrund);
    // 600000 ms are ten minutes, the time the window stays up if nobody touches it.
    EXPECT_EQ(form->findChild<QTimer*>("HideTimer")->interval(), 600000);
}

TEST_F(BackgroundTest, WithoutANotificationAreaTheWindowWaitsOnTheTaskBar) {
    // Changed before the hide timer ticks, so insymbol() takes its other branch and minimizes the
    // window without showing the icon.
    trayArea = false;
    display();
    fire(form->findChild<QTimer*>("HideTimer"));
    EXPECT_TRUE(form->isMinimized());
    EXPECT_FALSE(form->findChild<QSystemTrayIcon*>("TrayIcon")->isVisible());
    EXPECT_TRUE(songStopped());

    // A new display has to undo the minimizing as well as arm the timer again.
    form->anzeigen(true);
    EXPECT_FALSE(form->isMinimized());
    EXPECT_TRUE(shownArmed());
}

// One way to act on an armed window, with the outcome expected of it. The name appears in failure
// messages only.
struct UserAction {
    const char* name;
    std::function<void(TGTForm&)> act;
    // Otherwise the window stays shown with its hiding cancelled.
    bool hides;
};

TEST_F(BackgroundTest, ClicksKeysAndMenusWhileHidingIsArmed) {
    // The default point lies near the widget's corner. It has to be inside the widget, because the
    // event filter ignores a release outside its rectangle.
    const auto click = [](QWidget* widget, QPoint at = {2, 2}) {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    };
    const UserAction actions[] = {
        {"click on the background",
         [&](TGTForm& f) {
             click(f.centralWidget(), {450, 180});
         },
         true},
        {"click on a panel's frame",
         [&](TGTForm& f) { click(f.findChild<QGroupBox*>("HeuteGroupBox")); }, true},
        {"letter key", [](TGTForm& f) { QTest::keyClick(&f, Qt::Key_A); }, true},
        {"Enter", [](TGTForm& f) { QTest::keyClick(&f, Qt::Key_Return); }, true},
        {"Ctrl+X", [](TGTForm& f) { QTest::keyClick(&f, Qt::Key_X, Qt::ControlModifier); }, true},
        {"double click on the background",
         [](TGTForm& f) { QTest::mouseDClick(f.centralWidget(), Qt::LeftButton); }, true},
        {"pop-up Symbol", [](TGTForm& f) { f.findChild<QAction*>("AusItem")->trigger(); }, true},
        {"click on the panel's text",
         [&](TGTForm& f) { click(f.findChild<QLabel*>("HeuteLabel")); }, false},
        {"click on the panel's picture",
         [&](TGTForm& f) { click(f.findChild<QLabel*>("HeuteImage")); }, false},
        {"click on a countdown label",
         [&](TGTForm& f) { click(f.findChild<QLabel*>("Ende2Label")); }, false},
        {"click on the maker's label",
         [&](TGTForm& f) { click(f.findChild<QLabel*>("QuendrixLabel")); }, false},
        {"opening Datei",
         [](TGTForm& f) {
             // popup() returns at once, unlike exec(), so the test goes on while the menu is open.
             // Showing the menu emits aboutToShow, which is what stops the song and the timer.
             f.findChild<QMenu*>("FileMenu")->popup({0, 0});
         },
         false},
        {"opening Weiteres",
         [](TGTForm& f) {
             f.findChild<QMenu*>("WeiteresMenu")->popup({0, 0});
         },
         false},
        {"opening Hilfe",
         [](TGTForm& f) {
             f.findChild<QMenu*>("HelpMenu")->popup({0, 0});
         },
         false},
        {"opening the pop-up menu",
         [](TGTForm& f) {
             // The label does not handle the event, so it climbs to the window, whose
             // contextMenuEvent() opens the pop-up menu.
             QContextMenuEvent menu(QContextMenuEvent::Mouse, {20, 20},
                                    f.mapToGlobal(QPoint(20, 20)));
             QCoreApplication::sendEvent(f.findChild<QLabel*>("HeuteLabel"), &menu);
         },
         false},
    };
    // All actions share one window. display() brings it back and arms it again, and the assertion
    // makes sure that no case starts from what the one before left behind.
    for (const UserAction& action : actions) {
        display();
        ASSERT_TRUE(shownArmed()) << action.name;
        action.act(*form);
        EXPECT_TRUE(songStopped()) << action.name;
        if (action.hides)
            EXPECT_TRUE(inTray()) << action.name;
        else
            EXPECT_TRUE(shownCancelled()) << action.name;
        // An open pop-up would catch the keys and clicks of the next case, so the menus are closed
        // whether or not this action opened one.
        for (QMenu* menu :
             {form->findChild<QMenu*>("FileMenu"), form->findChild<QMenu*>("WeiteresMenu"),
              form->findChild<QMenu*>("HelpMenu"), form->findChild<QMenu*>("PopupMenu")})
            menu->hide();
    }
}

TEST_F(BackgroundTest, OnceHidingIsCancelledOnlyADoubleClickOrSymbolHides) {
    display();
    // A click on the picture goes to HeuteLabelClick(), which stops the timer but leaves the
    // window open.
    QTest::mouseClick(form->findChild<QLabel*>("HeuteImage"), Qt::LeftButton);
    ASSERT_TRUE(shownCancelled());
    // FormClick() and FormKeyPress() both ask whether HideTimer is active, so they do nothing from
    // here on; FormDblClick() does not ask.
    QTest::mouseClick(form->centralWidget(), Qt::LeftButton, Qt::NoModifier, {450, 180});
    QTest::keyClick(form.get(), Qt::Key_A);
    EXPECT_TRUE(shownCancelled());

    // Either widget will do, as the event filter treats group boxes and the central widget alike.
    // The box is taken only if it is visible.
    QTest::mouseDClick(form->findChild<QGroupBox*>("VorgesternGroupBox")->isVisible()
                           ? form->findChild<QGroupBox*>("VorgesternGroupBox")
                           : form->centralWidget(),
                       Qt::LeftButton);
    EXPECT_TRUE(inTray());
}

TEST_F(BackgroundTest, ANewDayShowsThePanelsWithinOneTickUnlessTheDesktopIsLocked) {
    QTimer* timer = form->findChild<QTimer*>("AnzeigeTimer");
    // Ten seconds before midnight, so the tick must plan the next one 10000 ms ahead.
    clock.set(makeDateTime(2025, 6, 11, 23, 59, 50));
    timer->start();
    fire(timer);
    ASSERT_TRUE(shownArmed());
    EXPECT_EQ(form->windowTitle(), "Nicht vergessen 11.06.2025");
    EXPECT_EQ(timer->interval(), 10000) << "the next tick is at midnight";
    form->insymbol();

    // At 23:59:55 five seconds are left. The day was already displayed, so the tick only plans
    // anew and leaves the window in the tray.
    clock.advanceSeconds(5);
    fire(timer);
    EXPECT_TRUE(inTray()) << "the same day again";
    EXPECT_EQ(timer->interval(), 5000);

    // The clock now reads 00:00:05 on 12 June. The 10000 ms expected below are a retry while the
    // desktop is locked, not the time to the next midnight.
    clock.advanceSeconds(10);
    desktop.locked = true;
    fire(timer);
    EXPECT_TRUE(inTray()) << "locked after midnight";
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 10000) << "the new day waits for the desktop";

    // The same tick now finds the desktop ready and makes up for the missed display.
    desktop.locked = false;
    fire(timer);
    EXPECT_TRUE(shownArmed());
    EXPECT_EQ(form->windowTitle(), "Nicht vergessen 12.06.2025");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 3600000) << "never more than an hour ahead";

    // Half an hour before midnight is less than the limit of one hour, so the exact rest counts:
    // 30 * 60 * 1000 = 1800000 ms.
    clock.set(makeDateTime(2025, 6, 12, 23, 30, 0));
    fire(timer);
    EXPECT_EQ(timer->interval(), 1800000);
}

// A set clock or a machine that woke after midnight must not wait for the old schedule.
TEST_F(BackgroundTest, ASetClockLooksForTheNewDayAtOnce) {
    QTimer* timer = form->findChild<QTimer*>("AnzeigeTimer");
    clock.set(makeDateTime(2025, 6, 11, 12, 0, 0));
    timer->start();
    // At noon midnight is twelve hours off, so the plan is cut to one hour. That is the old
    // schedule which the set clock has to replace.
    fire(timer);
    form->insymbol();
    ASSERT_EQ(timer->interval(), 3600000);

    clock.set(makeDateTime(2025, 6, 12, 7, 0, 0));
    // Only the plan changes here: the interval drops to 0, and the display itself comes with the
    // tick that follows.
    form->clockWasSet();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 0);
    fire(timer);
    EXPECT_TRUE(shownArmed());
    EXPECT_EQ(form->windowTitle(), "Nicht vergessen 12.06.2025");
}

// At the end of a session the screen may well be locked: the display that waits
// for the desktop must not hold the program after its end.
TEST_F(BackgroundTest, TheEndOfTheProgramEndsTheWaitForALockedDesktop) {
    form->insymbol();
    desktop.locked = true;
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, form.get(), [this] { form->close(); });
    // Closes the window after a tenth of a second, while the display asked for below still waits.
    end.start(100);
    // Unlocks at last, so that a wait that does not end cannot hang the test.
    QTimer unlock;
    unlock.setSingleShot(true);
    QObject::connect(&unlock, &QTimer::timeout, [this] { desktop.locked = false; });
    unlock.start(5000);

    form->TrayEvent(QSystemTrayIcon::Trigger);
    QTimer* const waiting = form->findChild<QTimer*>("DesktopTimer");
    ASSERT_TRUE(waitFor([&] { return !waiting->isActive(); }));

    // If the desktop is still locked, the wait ended through close() and not through the unlocking
    // after five seconds.
    EXPECT_TRUE(desktop.locked) << "the wait went on until the desktop was unlocked";
    EXPECT_FALSE(form->isVisible()) << "the display came after the end";
}

// The display waits for the desktop without holding the window: commands still
// work meanwhile, and the display comes with the first check that finds it ready.
TEST_F(BackgroundTest, ADisplayWaitsForALockedDesktopWhileTheWindowGoesOnAnswering) {
    form->insymbol();
    desktop.locked = true;
    // Returns although the desktop is locked; the display is left to DesktopTimer, which looks
    // again every second.
    form->TrayEvent(QSystemTrayIcon::Trigger);
    QTimer* const waiting = form->findChild<QTimer*>("DesktopTimer");
    EXPECT_TRUE(inTray());
    EXPECT_TRUE(waiting->isActive());
    EXPECT_EQ(waiting->interval(), 1000);

    fire(waiting);
    EXPECT_TRUE(inTray()) << "still locked";
    // The command runs machaus(), which must leave the waiting display alone: it silences the song
    // and stops HideTimer, not DesktopTimer.
    form->findChild<QAction*>("AutostartItem")->trigger();
    EXPECT_TRUE(form->findChild<QAction*>("AutostartItem")->isChecked());

    desktop.locked = false;
    fire(waiting);
    EXPECT_TRUE(shownArmed());
    EXPECT_FALSE(waiting->isActive());
    EXPECT_EQ(form->findChild<QLabel*>("HeuteLabel")->text(), "Heute");
}

} // namespace
} // namespace geburtstage
