// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gt_form.h"

#include "testing/gt_form_fixture.h"

#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// These tests write a Countdown line to the settings file, make the window from it and check what
// its countdown labels and timer do. The clock stands still until a test moves it, and a tick
// comes only when a test fires the timer, so each expected text follows from known times. anzeigen
// puts the countdown on the labels and starts or stops the timer, and each tick then renews the
// text from the clock.
class CountdownLabelsTest : public testing::Test, public GTFormFixture {
protected:
    // The remaining times expected below are counted from this moment.
    CountdownLabelsTest() { clock.set(makeDateTime(2025, 6, 11, 9, 30)); }

    // The file has to be written before the form is made, since the callers go straight on to
    // anzeigen without loading it again. The countdown stands in the fifth line, after the four
    // key lines.
    std::unique_ptr<TGTForm> startWith(const QString& countdownLine) {
        QDir().mkpath(daten);
        writeLineFile(daten + "Geburtstage.ini",
                      {"Song1=", "Song2=", "DelKey1=", "DelKey2=", countdownLine});
        auto form = makeGTForm();
        return form;
    }
};

struct CountdownDisplayCase {
    const char* line;
    QString lead;
    QString remaining;
    bool ticking;
};

// The rows cover less than a day left, whole days left, a time of xx:xx:xx that counts to the
// start of the day (09:30 to midnight is 14 hours 30 minutes), a moment already past, and a line
// without text. The last one stays blank although its date is still to come.
TEST_F(CountdownLabelsTest, DisplayShowsTheCountdownAndStartsTheTimerOnlyWithAText) {
    const CountdownDisplayCase cases[] = {
        {"Countdown=11.06.2025 10:00:00 Pause", "Nur noch",
         "0 Tage 0 Stunden 30 Minuten 0 Sekunden", true},
        {"Countdown=13.06.2025 09:30:00 Feier", "Noch", "2 Tage 0 Stunden 0 Minuten 0 Sekunden",
         true},
        {"Countdown=12.06.2025 xx:xx:xx Mitternacht", "Nur noch",
         "0 Tage 14 Stunden 30 Minuten 0 Sekunden", true},
        {"Countdown=01.01.2025 00:00:00 Vorbei", "", "Das wars !", true},
        {"Countdown=24.12.2025 18:00:00 ", "", "", false},
    };
    for (const CountdownDisplayCase& c : cases) {
        auto form = startWith(c.line);
        form->anzeigen(false);
        EXPECT_EQ(form->findChild<QLabel*>("Ende1Label")->text(), c.lead) << c.line;
        EXPECT_EQ(form->findChild<QLabel*>("Ende2Label")->text(), c.remaining) << c.line;
        // The label must fit its text, whose length differs from row to row, while its corner
        // stays in place.
        if (c.ticking) {
            EXPECT_EQ(form->findChild<QLabel*>("Ende2Label")->size(),
                      form->findChild<QLabel*>("Ende2Label")->sizeHint())
                << c.line;
        }
        EXPECT_EQ(form->findChild<QLabel*>("Ende2Label")->pos(), QPoint(312, 288)) << c.line;
        EXPECT_EQ(form->findChild<QTimer*>("CountdownTimer")->isActive(), c.ticking) << c.line;
        if (c.ticking) {
            EXPECT_EQ(form->findChild<QTimer*>("CountdownTimer")->interval(), 1000) << c.line;
        }
    }
}

TEST_F(CountdownLabelsTest, TheLabelTurnsOncePerSecondOfTheClock) {
    auto form = startWith("Countdown=11.06.2025 10:00:00 Pause");
    form->anzeigen(false);
    EXPECT_EQ(form->findChild<QLabel*>("Ende3Label")->text(), "Pause");
    EXPECT_EQ(form->findChild<QLabel*>("Ende1Label")->toolTip(), "Pause");

    // The clock's fraction of a second is dropped before subtracting: 09:30:00.5 counts as
    // 09:30:00 and still leaves 30 minutes.
    const QString expected[] = {
        "0 Tage 0 Stunden 30 Minuten 0 Sekunden",  // 09:30:00.0
        "0 Tage 0 Stunden 30 Minuten 0 Sekunden",  // 09:30:00.5, same second
        "0 Tage 0 Stunden 29 Minuten 59 Sekunden", // 09:30:01.0
        "0 Tage 0 Stunden 29 Minuten 59 Sekunden", // 09:30:01.5, same second
        "0 Tage 0 Stunden 29 Minuten 58 Sekunden", // 09:30:02.0
    };
    for (const QString& text : expected) {
        fire(form->findChild<QTimer*>("CountdownTimer"));
        EXPECT_EQ(form->findChild<QLabel*>("Ende2Label")->text(), text);
        // The next tick comes with the clock's next second.
        EXPECT_EQ(form->findChild<QTimer*>("CountdownTimer")->interval(),
                  1000 - decodeTime(clock.now()).millisecond);
        // Steps of half a second make the expected interval alternate between 1000 and 500 ms.
        clock.advanceSeconds(0.5);
    }

    // One second past the target. The timer has to keep running even then, because the text is
    // still there.
    clock.set(makeDateTime(2025, 6, 11, 10, 0, 1));
    fire(form->findChild<QTimer*>("CountdownTimer"));
    EXPECT_EQ(form->findChild<QLabel*>("Ende1Label")->text(), "");
    EXPECT_EQ(form->findChild<QLabel*>("Ende2Label")->text(), "Das wars !");
    EXPECT_TRUE(form->findChild<QTimer*>("CountdownTimer")->isActive());
}

TEST_F(CountdownLabelsTest, ADisplayWithoutTextEmptiesTheLabelsAndStopsTheTimer) {
    auto form = startWith("Countdown=11.06.2025 10:00:00 Pause");
    form->anzeigen(false);
    // Without a running timer here, the check that it stops would prove nothing.
    ASSERT_TRUE(form->findChild<QTimer*>("CountdownTimer")->isActive());

    // The date stays the same and only the text goes, so the missing text alone must cause the
    // change.
    writeLineFile(daten + "Geburtstage.ini",
                  {"Song1=", "Song2=", "DelKey1=", "DelKey2=", "Countdown=11.06.2025 10:00:00 "});
    document->ladeini();
    form->anzeigen(false);
    EXPECT_EQ(form->findChild<QLabel*>("Ende1Label")->text(), "");
    EXPECT_EQ(form->findChild<QLabel*>("Ende2Label")->text(), "");
    EXPECT_FALSE(form->findChild<QTimer*>("CountdownTimer")->isActive());
}

} // namespace
} // namespace geburtstage
