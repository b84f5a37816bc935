// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gt_form.h"

#include "settings/registry.h"
#include "testing/fake_notification.h"
#include "testing/gt_form_fixture.h"

#include <QGroupBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// A window whose display timer looks for the day as at the program's start.
class DayNotificationTest : public testing::Test, public GTFormFixture {
protected:
    // These tests check when the window sends a notice about today's entries and what it says.
    // start makes a window, connects the fake notification and fires the display timer once, as at
    // a program start. nextDay moves the clock from ten seconds before midnight to 00:00:05 and
    // fires again. The day last notified is kept in the user's settings, so a new window in the
    // same home still knows it.
    DayNotificationTest() { clock.set(makeDateTime(2025, 6, 11, 23, 59, 50)); }

    void start() {
        form = makeGTForm();
        // Connected before the first tick, since that tick may already send the notice.
        form->setNotification(&notification);
        form->trayAreaAvailable = [] { return true; };
        timer = form->findChild<QTimer*>("AnzeigeTimer");
        timer->start();
        fire(timer);
    }
    void nextDay() {
        clock.advanceSeconds(15);
        fire(timer);
    }

    // Declared before form and so destroyed after it, because the form is given its address.
    FakeNotification notification;
    std::unique_ptr<TGTForm> form;
    // Belongs to the form, so start has to look it up again for each new window.
    QTimer* timer = nullptr;
};

// A # with a year becomes the age reached this year: 2025 - 1965 = 60, and 35 and 25 for the
// second day. A | becomes a line break.
TEST_F(DayNotificationTest, ANewDayNotifiesTodaysEntriesAsTheHeutePanelShowsThem) {
    writeList(
        {entry(0, "Anna wird #1965"), entry(1, "Bert #1990|und Carla #2000"), entry(2, "Dora")});
    start();
    ASSERT_TRUE(notification.shown);
    EXPECT_EQ(notification.shown->summary, "Nicht vergessen 11.06.2025");
    EXPECT_EQ(notification.shown->body, "Anna wird 60");
    EXPECT_EQ(notification.shown->urgency, Notice::Urgency::Normal);
    EXPECT_EQ(notification.shown->actionLabel, "Anzeigen");

    nextDay();
    ASSERT_TRUE(notification.shown);
    EXPECT_EQ(notification.shown->summary, "Nicht vergessen 12.06.2025");
    EXPECT_EQ(notification.shown->body, "Bert 35\nund Carla 25");
    EXPECT_EQ(notification.shows, 2);
}

TEST_F(DayNotificationTest, OnceADayAlsoAcrossARestartAndNotOnADayWithoutEntries) {
    writeList({entry(0, "Anna"), entry(2, "Dora")});
    start();
    ASSERT_EQ(notification.shows, 1);
    form->anzeigen(true);
    EXPECT_EQ(notification.shows, 1) << "the panels again, the same day";

    form->close();
    // The new window has no memory of the first, so only the stored day can hold the notice back.
    start();
    EXPECT_EQ(notification.shows, 1) << "a restart the same day";

    nextDay();
    // Shows that the new day really was displayed, so the missing notice is not due to a missed
    // tick.
    EXPECT_TRUE(form->findChild<QGroupBox*>("GesternGroupBox")->isVisible());
    EXPECT_EQ(notification.shows, 1) << "nothing today";
    // This adds only 15 seconds and stays on the 12th. The 13th, Dora's day, comes with the
    // clock.set after it.
    nextDay();
    clock.set(makeDateTime(2025, 6, 13, 9));
    fire(timer);
    EXPECT_EQ(notification.shows, 2);
    EXPECT_EQ(notification.shown->body, "Dora");
}

// The settings are the user's to edit: only today's own day keeps today's notice back.
TEST_F(DayNotificationTest, AnyOtherValueOfTheNotifiedDayLetsTheNoticeCome) {
    writeList({entry(0, "Anna")});
    const QString key = "Software\\Quendrix\\Geburtstage";
    // A later day, today in another format with extra characters, an empty text and a number
    // instead of a text: none equals "2025-06-11", so each must let the notice through.
    const std::function<void(RegistryKey&)> values[] = {
        [](RegistryKey& k) { k.writeString("Benachrichtigt", "2099-12-31"); },
        [](RegistryKey& k) { k.writeString("Benachrichtigt", "11.06.2025 <b>\x01"); },
        [](RegistryKey& k) { k.writeString("Benachrichtigt", ""); },
        [](RegistryKey& k) { k.writeDWord("Benachrichtigt", 20250611); },
    };
    for (const auto& write : values) {
        auto settings = RegistryKey::openForWriting(Hive::CurrentUser, key, true);
        ASSERT_TRUE(settings);
        // The row before left today's date here, and possibly another type of value.
        settings->deleteValue("Benachrichtigt");
        write(*settings);
        // Cleared so that the notice of the row before cannot pass for this one.
        notification.shown.reset();
        start();
        EXPECT_TRUE(notification.shown);
        // After the notice the odd value has been replaced by today in year-month-day form.
        EXPECT_EQ(RegistryKey::openReadOnly(Hive::CurrentUser, key)->readString("Benachrichtigt"),
                  "2025-06-11");
        form->close();
    }
}

TEST_F(DayNotificationTest, ALockedDesktopDelaysTheNoticeWithThePanels) {
    writeList({entry(0, "Anna")});
    desktop.locked = true;
    start();
    EXPECT_FALSE(notification.shown);
    desktop.locked = false;
    fire(timer);
    EXPECT_TRUE(notification.shown);
}

TEST_F(DayNotificationTest, TheActionShowsTheWindowFromTheTray) {
    writeList({entry(0, "Anna")});
    start();
    form->insymbol();
    // The window must be hidden first, or its being visible after the action would say nothing.
    ASSERT_FALSE(form->isVisible());
    notification.pickAction();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->findChild<QGroupBox*>("HeuteGroupBox")->isVisible());
}

} // namespace
} // namespace geburtstage
