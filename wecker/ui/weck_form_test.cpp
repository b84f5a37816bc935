// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/weck_form_fixture.h"

#include "testing/fake_notification.h"
#include "testing/next_message_box.h"
#include "testing/wait_for.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace wecker {
namespace {

// Drives the alarm form through its ticks with a settable clock and a player and message boxes
// that record what happens, and checks when an alarm rings, what it shows and plays, and how it is
// silenced. A test hands its table to startWith(), the first line being the header with the hour
// offset and the others the entries, then sends moments with tickAt() and looks at the form's
// children. The ticks of a test build on each other, because a minute that has already rung stays
// silent afterwards. The sound follows the painting of the panel, which two tests hold back on
// purpose.
class WeckFormTest : public testing::Test, public WeckFormFixture {
protected:
    // Which of the three bell frames can be seen, as "1", "2" or "3".
    QString visibleFrames() const {
        // isHidden() reports the label's own hide flag, so the answer does not depend on whether
        // the panel and the window around it are on the screen.
        QString frames;
        if (!find<QLabel>("Image1")->isHidden())
            frames += '1';
        if (!find<QLabel>("Image2")->isHidden())
            frames += '2';
        if (!find<QLabel>("Image3")->isHidden())
            frames += '3';
        return frames;
    }
    // A sound file the player refuses.
    void writeUnplayableSound(const QString& name) {
        // QFile creates a missing file but not a missing folder, so the folder has to exist before
        // the file is opened.
        QDir().mkpath(daten);
        QFile noise(sound(name));
        // A failing ASSERT leaves just this helper; the calling test goes on.
        ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
        noise.write("kein Klang");
        noise.close();
        // The refusal is tied to the full path. The file itself must exist as well: a missing
        // sound is passed over without being opened, so the refusal would never show.
        player.unplayable.insert(sound(name));
    }
};

// An alarm is matched by hour and minute, so a program started at 09:00:59 still rings for 09:00
// at its first tick. The seven digits stand for Monday to Sunday: 1111100 rings from Monday to
// Friday.
TEST_F(WeckFormTest, StartedWithinAnAlarmMinuteRingsAtTheFirstTick) {
    for (int second : {0, 31, 59}) {
        SCOPED_TRACE(second);
        // The calls are compared as a whole list further down, so the calls of the previous round
        // have to go first.
        player = FakeMusicPlayer();
        startWith({"MDMDFSS Zeit: Meldung>Sound  h+0", "1111100 09:00 Kaffeepause>Kaffee.wav"});
        ASSERT_FALSE(form->isVisible());

        tickAt(monday(9, 0, second));

        EXPECT_TRUE(ringing());
        EXPECT_EQ(find<QLabel>("HinweisLabel")->text(), "Kaffeepause");
        EXPECT_EQ(player.calls, QStringList({"open " + sound("Kaffee.wav"), "play"}));
        EXPECT_EQ(form->focusWidget(), find<QPushButton>("OKBitBtn"));
        EXPECT_TRUE(find<QTimer>("KlingelTimer")->isActive());
        // The tick keeps running beside the bell, so that a later entry can take over the ring.
        EXPECT_TRUE(find<QTimer>("WeckTimer")->isActive());
        EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(messages.shown.isEmpty());
    }
}

// The 09:00 entry rings at 09:00:00 and stays silent at 09:00:30, because its minute is done.
// Loading the table again lifts that, so the same entry rings once more at 09:00:40.
TEST_F(WeckFormTest, RingsOncePerMinuteUnlessTheTableIsReadAgain) {
    startWith({"", "1111111 09:00 Kaffee>Kaffee.wav"});
    tickAt(monday(9, 0, 0));
    form->AusItemClick();
    ASSERT_FALSE(find<QFrame>("WeckPanel")->isVisible());

    tickAt(monday(9, 0, 30));
    EXPECT_FALSE(find<QFrame>("WeckPanel")->isVisible());
    EXPECT_EQ(player.opened.size(), 1);

    document->load();
    tickAt(monday(9, 0, 40));
    EXPECT_TRUE(ringing());
    EXPECT_EQ(player.opened.size(), 2);
}

// Both entries ring within the one tick, in table order. The second takes the player over: the
// first sound is stopped and closed before the next file is opened, and the message is replaced.
TEST_F(WeckFormTest, TwoEntriesOfOneMinuteLeaveTheSecondsMessageAndSound) {
    startWith({"", "1111111 12:00 Erste>Kaffee.wav", "1111111 12:00 Zweite>Mittag.wav"});
    tickAt(monday(12, 0, 1));

    EXPECT_EQ(find<QLabel>("HinweisLabel")->text(), "Zweite");
    EXPECT_EQ(player.calls, QStringList({"open " + sound("Kaffee.wav"), "play", "stop", "close",
                                         "open " + sound("Mittag.wav"), "play"}));
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.path, sound("Mittag.wav"));
}

// The offset moves the time of day but leaves the day alone. On Monday at 23:30:10 with h+2 the
// form shows 01:30:10, and the entry that rings is Monday's, not Tuesday's. With h-1, 00:15:07
// becomes 23:15:07, wrapping round midnight the other way.
TEST_F(WeckFormTest, OffsetShiftsTheHourButNotTheWeekday) {
    struct Case {
        QStringList table;
        DateTimeValue moment;
        QString clock;
        // Empty: nothing rings.
        QString message;
    };
    const Case cases[] = {
        {{"Rechner auf UTC h+2", "0100000 01:30 Dienstag", "1000000 01:30 Montag"},
         monday(23, 30, 10),
         "01:30:10",
         "Montag"},
        {{"h-1"}, monday(0, 15, 7), "23:15:07", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock.toStdString());
        startWith(c.table);
        form->show();
        tickAt(c.moment);

        // The second table is a header without entries, so the clock has to be right there with no
        // ring at all.
        EXPECT_EQ(ringing(), !c.message.isEmpty());
        if (ringing()) {
            EXPECT_EQ(find<QLabel>("HinweisLabel")->text(), c.message);
        }
        EXPECT_EQ(find<QLabel>("Zeit1Label")->text(), c.clock);
        EXPECT_EQ(find<QLabel>("Zeit2Label")->text(), c.clock);
    }
}

// A visible editor pauses the check without marking the minute as done. 09:00 passes completely
// behind the editor and is not made up for at 09:01:00; the editor closes within 09:05, so that
// entry still rings at 09:05:30.
TEST_F(WeckFormTest, AMinuteThatPassesWhileTheEditorIsVisibleNeverRings) {
    startWith({"", "1111111 09:00 Kaffee", "1111111 09:05 Tee"});
    editForm->show();
    // Ticks at 09:00:00, 09:00:20 and 09:00:40, all of them while the editor is open.
    for (int second = 0; second < 60; second += 20)
        tickAt(monday(9, 0, second));
    editForm->hide();
    tickAt(monday(9, 1, 0));
    EXPECT_FALSE(find<QFrame>("WeckPanel")->isVisible());

    editForm->show();
    tickAt(monday(9, 5, 0));
    editForm->hide();
    tickAt(monday(9, 5, 30));
    EXPECT_TRUE(ringing());
    EXPECT_EQ(find<QLabel>("HinweisLabel")->text(), "Tee");
}

// The same button does two things: while the panel is up it ends the ring and leaves the window,
// and without the panel it sends the window away. The tick survives both, or later alarms would be
// lost.
TEST_F(WeckFormTest, OkWhileRingingHidesThePanelAndASecondOkSendsTheWindowAway) {
    startWith({"", "1111111 09:00 Kaffee>Kaffee.wav"});
    tickAt(monday(9, 0, 0));
    ASSERT_TRUE(ringing());
    ASSERT_EQ(form->focusWidget(), find<QPushButton>("OKBitBtn"));

    // The ring leaves the focus on OK so that Enter switches it off.
    QTest::keyClick(find<QPushButton>("OKBitBtn"), Qt::Key_Return);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(find<QFrame>("WeckPanel")->isVisible());
    EXPECT_EQ(player.mode(), MusicPlayer::Mode::NotOpen);
    EXPECT_FALSE(find<QTimer>("KlingelTimer")->isActive());
    EXPECT_TRUE(find<QTimer>("WeckTimer")->isActive());

    // click() asks whether the button is enabled, not whether it can be seen, so it still works
    // after the panel has gone.
    find<QPushButton>("OKBitBtn")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(find<QTimer>("WeckTimer")->isActive());
}

// klingelaus() also stops the tick, so whoever calls it has to start the tick again if alarms are
// to go on. The panel is left to the caller too.
TEST_F(WeckFormTest, KlingelausStopsSoundAndBellButKeepsTheMessage) {
    startWith({"", "1111111 09:00 Kaffee>Kaffee.wav"});
    tickAt(monday(9, 0, 0));
    // A paused sound still holds its file, so it has to be stopped and closed just like one that
    // plays.
    player.setMode(MusicPlayer::Mode::Paused);

    form->klingelaus();

    // The first two calls are the open and play of the ring itself.
    EXPECT_EQ(player.calls.mid(2), QStringList({"stop", "close"}));
    EXPECT_FALSE(find<QTimer>("KlingelTimer")->isActive());
    EXPECT_FALSE(find<QTimer>("WeckTimer")->isActive());
    EXPECT_TRUE(ringing());
    EXPECT_EQ(find<QLabel>("HinweisLabel")->text(), "Kaffee");
}

TEST_F(WeckFormTest, ARingIsNotifiedAndItsActionStopsTheRingLikeOK) {
    // The > divides the message from the sound, so the message is "Kaffee & Kuchen <3". The notice
    // must carry & and < as they are, without escaping them.
    startWith({"", "1111111 09:00 Kaffee & Kuchen <3>Kaffee.wav"});
    FakeNotification notification;
    form->setNotification(&notification);
    tickAt(monday(9, 0, 0));
    ASSERT_TRUE(notification.shown);
    EXPECT_EQ(notification.shown->summary, "Wecker");
    EXPECT_EQ(notification.shown->body, "Kaffee & Kuchen <3");
    EXPECT_EQ(notification.shown->urgency, Notice::Urgency::Critical);
    EXPECT_EQ(notification.shown->actionLabel, "Wecker stoppen");

    notification.pickAction();
    EXPECT_FALSE(ringing());
    EXPECT_TRUE(form->isVisible()) << "as after OK: the panel goes, the window stays";
    EXPECT_EQ(player.calls, QStringList({"open " + sound("Kaffee.wav"), "play", "stop", "close"}));
    EXPECT_FALSE(notification.shown);
    EXPECT_TRUE(find<QTimer>("WeckTimer")->isActive()) << "the tick goes on";
    // The window is still up after the first action. If a late second action counted as OK, it
    // would send the window away, since the panel is already gone.
    notification.pickAction();
    EXPECT_TRUE(form->isVisible()) << "an action of a withdrawn notice is no second OK";
}

// Each way runs on a newly started form with its own notice. The count of exactly one withdrawal
// catches a way that leaves the notice standing as well as one that withdraws it twice.
TEST_F(WeckFormTest, EveryWayOfStoppingTheRingWithdrawsItsNotice) {
    const std::vector<std::pair<const char*, std::function<void(TWeckForm&)>>> ways = {
        {"OK", [](TWeckForm& f) { f.findChild<QPushButton*>("OKBitBtn")->click(); }},
        {"Weckzeiten", [](TWeckForm& f) { f.WeckzeitItemClick(); }},
        {"hiding", [](TWeckForm& f) { f.HideTimerTimer(); }},
        {"end", [](TWeckForm& f) { f.close(); }},
    };
    for (const auto& [name, stop] : ways) {
        SCOPED_TRACE(name);
        startWith({"", "1111111 09:00 Kaffee"});
        FakeNotification notification;
        form->setNotification(&notification);
        tickAt(monday(9, 0, 0));
        ASSERT_TRUE(notification.shown);
        stop(*form);
        EXPECT_FALSE(notification.shown);
        EXPECT_EQ(notification.withdrawals, 1);
        // The Weckzeiten command has opened the editor, and a visible editor pauses the alarm
        // check.
        editForm->hide();
    }
}

TEST_F(WeckFormTest, TheSoundStartsOnlyOnceThePanelIsPainted) {
    startWith({"", "1111111 09:00 Kaffee>Kaffee.wav"});
    form->show();
    QCoreApplication::processEvents();
    const int* paints = countPanelPaints();
    // Stays at -1 if the player is never asked to open a file, which the comparison at the end
    // would catch as well.
    int paintsAtOpen = -1;
    // Notes how often the panel had been painted at the moment the file is opened; looking only
    // after the ring could not tell which came first.
    player.onOpen = [&] { paintsAtOpen = *paints; };
    // As a window the display has not exposed yet.
    find<QFrame>("WeckPanel")->setUpdatesEnabled(false);
    tickAt(monday(9, 0, 0));
    EXPECT_TRUE(player.calls.isEmpty());
    // Switching the updates on again makes Qt schedule a repaint, and that paint releases the
    // waiting sound.
    find<QFrame>("WeckPanel")->setUpdatesEnabled(true);
    ASSERT_TRUE(waitFor([&] { return player.isPlaying(); }));
    EXPECT_GE(paintsAtOpen, 1);
    EXPECT_EQ(form->focusWidget(), find<QPushButton>("OKBitBtn"));
}

// Stopping the ring must also drop the sound that still waits for the paint. Otherwise it would
// start after OK, with no panel left to silence it from.
TEST_F(WeckFormTest, OKBeforeThePaintLeavesTheSoundUnplayed) {
    startWith({"", "1111111 09:00 Kaffee>Kaffee.wav"});
    form->show();
    QCoreApplication::processEvents();
    find<QFrame>("WeckPanel")->setUpdatesEnabled(false);
    tickAt(monday(9, 0, 0));
    ASSERT_TRUE(find<QTimer>("SoundTimer")->isActive()) << "no paint: the sound waits";
    form->AusItemClick();
    // The updates come back after OK, so a sound still waiting would get its chance in the event
    // round below.
    find<QFrame>("WeckPanel")->setUpdatesEnabled(true);
    EXPECT_FALSE(find<QTimer>("SoundTimer")->isActive());
    QCoreApplication::processEvents();
    EXPECT_TRUE(player.calls.isEmpty());
}

// The bell runs through the cycle 2, 3, 2, 1. The ring itself shows frame 2 and the first step
// shows it again as the start of the cycle, so six steps give 2, 3, 2, 1, 2, 3. A single digit per
// step also proves that the old frame was hidden.
TEST_F(WeckFormTest, BellSwingsThroughFourFrames) {
    startWith({"", "1111111 09:00 Kaffee"});
    tickAt(monday(9, 0, 0));
    ASSERT_EQ(visibleFrames(), "2");

    QStringList frames;
    for (int step = 0; step < 6; ++step) {
        form->KlingelTimerTimer();
        frames.append(visibleFrames());
    }
    EXPECT_EQ(frames, QStringList({"2", "3", "2", "1", "2", "3"}));
    EXPECT_EQ(find<QTimer>("KlingelTimer")->interval(), 50);
    EXPECT_EQ(find<QTimer>("WeckTimer")->interval(), 1000);
}

// Three cases without sound: a file the player refuses brings one box, a missing file and an entry
// without a sound bring none. In all of them the ring itself must go on.
TEST_F(WeckFormTest, SoundProblemsLeaveTheRingWithoutSound) {
    writeUnplayableSound("Kaputt.wav");
    startWith({"", "1111111 09:00 Kaputt>Kaputt.wav", "1111111 09:01 Fehlt>Fehlt.wav",
               "1111111 09:02 Still"});

    tickAt(monday(9, 0, 0));
    EXPECT_EQ(messages.shown,
              QStringList{"Die Datei " + sound("Kaputt.wav") +
                          " kann nicht abgespielt werden.\nUnrecognized audio format"});
    EXPECT_TRUE(ringing());
    EXPECT_TRUE(find<QTimer>("KlingelTimer")->isActive());
    EXPECT_EQ(form->focusWidget(), find<QPushButton>("OKBitBtn"));
    // The minute is done, so the box does not come back with each tick.
    tickAt(monday(9, 0, 30));
    EXPECT_EQ(messages.shown.size(), 1);

    tickAt(monday(9, 1, 0));
    tickAt(monday(9, 2, 0));
    EXPECT_EQ(find<QLabel>("HinweisLabel")->text(), "Still");
    // One open for all three alarms: the missing file is never tried, and the failed open is not
    // followed by a stop or close.
    EXPECT_EQ(player.calls, QStringList{"open " + sound("Kaputt.wav")});
    EXPECT_EQ(messages.shown.size(), 1);
}

// The real box: it belongs to the window that stays on top, sits in the middle of
// the screen, and once it is closed Enter reaches OK again.
TEST_F(WeckFormTest, SoundBoxIsCentredOnTheScreenAndGivesTheFocusBackToOK) {
    writeUnplayableSound("Kaputt.wav");
    writeLineFile(daten + "Weckzeit.ini", {"", "1111111 09:00 Kaputt>Kaputt.wav"});
    RealBoxWindows windows(*this);
    TWeckForm& weckForm = windows.weckForm;
    weckForm.show();
    weckForm.activateWindow();

    // Has to be in place before the tick, because the checks read what it recorded as soon as the
    // tick returns.
    NextMessageBox box;
    clock.set(monday(9, 0, 0));
    weckForm.WeckTimerTimer();

    EXPECT_EQ(box.text.section('\n', 0, 0),
              "Die Datei " + sound("Kaputt.wav") + " kann nicht abgespielt werden.");
    EXPECT_EQ(box.parent.data(), &weckForm);
    const QPoint middle = weckForm.screen()->availableGeometry().center();
    // A centre of whole pixels can be off by one when a width or height is even, so one pixel is
    // allowed.
    EXPECT_LE((box.frame.center() - middle).manhattanLength(), 1)
        << box.frame.center().x() << "," << box.frame.center().y();
    EXPECT_TRUE(weckForm.findChild<QFrame*>("WeckPanel")->isVisible());
    // The window system hands the activation back in its own time, so the test waits for it before
    // it asks for the focus.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &weckForm; }));
    EXPECT_EQ(QApplication::focusWidget(), weckForm.findChild<QPushButton*>("OKBitBtn"));
}

} // namespace
} // namespace wecker
