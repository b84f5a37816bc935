// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/weck_form_fixture.h"

#include <QCoreApplication>
#include <QFrame>
#include <QTimer>
#include <QTimerEvent>
#include <gtest/gtest.h>

namespace wecker {
namespace {

DateTimeValue withMilliseconds(DateTimeValue moment, int ms) {
    // The value counts in days, so 300 ms is 300 / 86400000.0 of one; an integer divisor would
    // give 0.
    return moment + ms / 86400000.0;
}

class WeckTickTest : public testing::Test, public WeckFormFixture {
protected:
    void SetUp() override {
        startWith({"MDMDFSS Zeit: Meldung>Sound  h+0", "1111111 09:00 Kaffee"});
    }
    QTimer* weckTimer() const { return find<QTimer>("WeckTimer"); }
    // The tick as its timer would run it, with the clock at the given moment.
    void fireAt(DateTimeValue moment) {
        // A stopped timer has no valid id, and QTimer ignores an event whose id is not its own.
        // sendEvent returns after the handler has run, so the new interval can be read at once.
        ASSERT_TRUE(weckTimer()->isActive());
        clock.set(moment);
        QTimerEvent tick(weckTimer()->timerId());
        QCoreApplication::sendEvent(weckTimer(), &tick);
    }
};

struct ScheduleCase {
    const char* what;
    bool inSight;
    DateTimeValue moment;
    int expected;
};

TEST_F(WeckTickTest, WaitsForTheNextSecondInSightAndForTheNextMinuteOutOfIt) {
    // From 8:59:58.300 it is 700 ms to the next second but 1700 ms to 9:00:00. Exactly on a
    // boundary the full period is expected, not 0, which would tick again at once.
    const ScheduleCase cases[] = {
        {"in sight, mid-second", true, withMilliseconds(monday(8, 59, 58), 300), 700},
        {"in sight, on the second", true, monday(8, 59, 59), 1000},
        {"in the tray, mid-minute", false, withMilliseconds(monday(8, 59, 58), 300), 1700},
        {"in the tray, on the minute", false, monday(9, 1, 0), 60000},
    };
    for (const ScheduleCase& c : cases) {
        if (c.inSight)
            form->show();
        else
            form->hide();
        fireAt(c.moment);
        EXPECT_TRUE(weckTimer()->isActive()) << c.what;
        EXPECT_EQ(weckTimer()->interval(), c.expected) << c.what;
    }
}

// Sent to the tray a moment before an alarm minute, the next tick is that minute's start.
TEST_F(WeckTickTest, HiddenJustBeforeTheAlarmMinuteRingsInTheTickThatStartsIt) {
    form->show();
    fireAt(withMilliseconds(monday(8, 59, 59), 700));
    // Hiding must recompute the wait from the clock: 200 ms remain until 9:00:00, whereas a full
    // minute's wait would skip past the start of the alarm minute.
    clock.set(withMilliseconds(monday(8, 59, 59), 800));
    form->HideTimerTimer();
    ASSERT_TRUE(inTray());
    EXPECT_EQ(weckTimer()->interval(), 200);

    fireAt(monday(9, 0, 0));
    EXPECT_TRUE(ringing());
    EXPECT_EQ(weckTimer()->interval(), 1000);
}

TEST_F(WeckTickTest, AMinuteThatPassedWhileTheTickWasOffIsNotWaitedFor) {
    form->show();
    form->HideTimerTimer();
    fireAt(monday(8, 59, 30));
    ASSERT_EQ(weckTimer()->interval(), 30000);

    form->klingelaus();
    clock.set(monday(8, 59, 45));
    form->LogItemClick();
    EXPECT_EQ(weckTimer()->interval(), 15000) << "still the same minute";

    form->klingelaus();
    // The last tick ran in minute 8:59, so 9:00 has begun unchecked. Waiting for the next minute
    // would take 59600 ms and ring late; an interval of 0 checks it now.
    clock.set(withMilliseconds(monday(9, 0, 0), 400));
    form->LogItemClick();
    EXPECT_EQ(weckTimer()->interval(), 0);
    fireAt(withMilliseconds(monday(9, 0, 0), 400));
    EXPECT_TRUE(ringing());
}

TEST_F(WeckTickTest, ASetClockOrTheWindowComingIntoSightTicksAtOnce) {
    form->HideTimerTimer();
    fireAt(monday(8, 59, 30));
    ASSERT_EQ(weckTimer()->interval(), 30000);

    // The pending 30000 ms were computed from the old time and mean nothing once the clock is
    // changed.
    form->clockWasSet();
    EXPECT_EQ(weckTimer()->interval(), 0);
    fireAt(monday(9, 0, 10));
    EXPECT_TRUE(ringing()) << "a clock set into the alarm minute";

    form->AusItemClick();
    form->AusItemClick();
    ASSERT_TRUE(inTray());
    fireAt(monday(9, 0, 20));
    // The 40000 ms run from 9:00:20 to 9:01:00, the wait for a hidden window, hence the tray check
    // before it.
    ASSERT_EQ(weckTimer()->interval(), 40000);
    form->TrayEvent(QSystemTrayIcon::Trigger);
    EXPECT_EQ(weckTimer()->interval(), 0) << "the label shows the time it comes up with";

    form->klingelaus();
    form->clockWasSet();
    EXPECT_FALSE(weckTimer()->isActive()) << "a tick that is off stays off";
}

} // namespace
} // namespace wecker
