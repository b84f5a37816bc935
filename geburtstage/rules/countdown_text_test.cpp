// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/countdown_text.h"

#include "base/clock.h"

#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// Checks the countdown labels against a table of moments, all measured from one fixed now that two
// rows shift by a fraction of a second. Lead word and remaining time are compared together through
// the labels' equality operator, so a row fails if either differs. The rows cover singular and
// plural words, the change of lead word between one and two days, rounding, and moments already
// reached.
struct CountdownTextCase {
    const char* name;
    DateTimeValue moment;
    DateTimeValue now;
    CountdownLabels expected;
};

TEST(CountdownText, LeadWordAndTimeLeft) {
    const DateTimeValue now = makeDateTime(2025, 6, 11, 9, 30, 15);
    const CountdownTextCase cases[] = {
        {"one day exactly",
         makeDateTime(2025, 6, 12, 9, 30, 15),
         now,
         {"Nur noch", "1 Tag 0 Stunden 0 Minuten 0 Sekunden"}},
        {"a hair under one day",
         makeDateTime(2025, 6, 12, 9, 30, 15),
         now + 1e-10,
         {"Nur noch", "1 Tag 0 Stunden 0 Minuten 0 Sekunden"}},
        {"two days",
         makeDateTime(2025, 6, 13, 9, 30, 15),
         now,
         {"Noch", "2 Tage 0 Stunden 0 Minuten 0 Sekunden"}},
        {"under a day",
         makeDateTime(2025, 6, 11, 20, 45, 17),
         now,
         {"Nur noch", "0 Tage 11 Stunden 15 Minuten 2 Sekunden"}},
        {"every unit once",
         makeDateTime(2025, 6, 12, 10, 31, 16),
         now,
         {"Nur noch", "1 Tag 1 Stunde 1 Minute 1 Sekunde"}},
        {"twelve days and a second",
         makeDateTime(2025, 6, 23, 12, 30, 16),
         now,
         {"Noch", "12 Tage 3 Stunden 0 Minuten 1 Sekunde"}},
        {"part of a second cut off",
         makeDateTime(2025, 6, 11, 9, 30, 16),
         now + 0.4 / 86400,
         {"Nur noch", "0 Tage 0 Stunden 0 Minuten 0 Sekunden"}},
        {"midnight moment",
         makeDateTime(2025, 6, 14),
         now,
         {"Noch", "2 Tage 14 Stunden 29 Minuten 45 Sekunden"}},
        {"the moment itself", now, now, {"", "Das wars !"}},
        {"in the past", makeDateTime(2024, 12, 24, 18), now, {"", "Das wars !"}},
    };
    for (const CountdownTextCase& c : cases)
        EXPECT_EQ(countdownText(c.moment, c.now), c.expected) << c.name;
}

} // namespace
} // namespace geburtstage
