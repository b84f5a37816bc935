// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock/wall_clock_schedule.h"

#include <gtest/gtest.h>

namespace {

// Pins down msToNext and crossed with tables of wall-clock moments around seconds, minutes,
// midnights, a leap day and a year's end. Each moment is built from its calendar parts, and each
// case carries a label that is printed when it fails.
DateTimeValue at(int year, int month, int day, int hour, int minute, int second, int ms = 0) {
    // Both results are dereferenced unchecked, so the cases must name real dates and times.
    return *encodeDate(year, month, day) + *encodeTime(hour, minute, second, ms);
}

struct NextCase {
    const char* what;
    WallBoundary boundary;
    DateTimeValue now;
    // The wait in milliseconds.
    int expected;
};

TEST(WallClockSchedule, WaitsForTheNextBoundaryOfTheWallClock) {
    // 100 ms after midnight leaves 86400000 - 100 = 86399900. A moment exactly on a boundary
    // expects a full period: 1000 for the second, 60000 for the minute.
    const NextCase cases[] = {
        {"mid-second", WallBoundary::Second, at(2024, 12, 2, 8, 59, 58, 300), 700},
        {"a tick on the second waits a whole one", WallBoundary::Second, at(2024, 12, 2, 8, 59, 58),
         1000},
        {"hidden, late in the minute", WallBoundary::Minute, at(2024, 12, 2, 8, 59, 59, 800), 200},
        {"hidden, on the minute", WallBoundary::Minute, at(2024, 12, 2, 9, 0, 0), 60000},
        {"midnight from the evening", WallBoundary::Midnight, at(2024, 12, 2, 23, 0, 0), 3600000},
        {"midnight from just after midnight", WallBoundary::Midnight, at(2024, 12, 3, 0, 0, 0, 100),
         86399900},
        {"the year's last second", WallBoundary::Midnight, at(2024, 12, 31, 23, 59, 59, 500), 500},
        {"the year's last second, by the minute", WallBoundary::Minute,
         at(2024, 12, 31, 23, 59, 59, 500), 500},
        {"29 February", WallBoundary::Midnight, at(2024, 2, 29, 12, 0, 0), 43200000},
        // The clock's own rounding: 0.4 ms before the minute already counts as the minute.
        {"a hair before the minute", WallBoundary::Minute,
         at(2024, 12, 2, 9, 0, 0) - 0.0004 / 86400.0, 60000},
    };
    for (const NextCase& c : cases)
        EXPECT_EQ(msToNext(c.boundary, c.now), c.expected) << c.what;
}

struct CrossCase {
    const char* what;
    WallBoundary boundary;
    // May be later than the moment it is compared with, for a clock that was set back.
    DateTimeValue from;
    DateTimeValue to;
    bool expected;
};

TEST(WallClockSchedule, TellsWhetherABoundaryPassedEitherWay) {
    // Lies inside its second and its minute, so that a case can move away from it without passing
    // a boundary.
    const DateTimeValue lastTick = at(2024, 12, 2, 8, 59, 58, 200);
    // What counts is the period a moment lies in and not the distance: 1 ms suffices over the
    // year's end, while almost 24 hours within one day do not. A step from 08:59:58.200 to
    // 08:59:59 passes a second but no minute.
    const CrossCase cases[] = {
        {"same second", WallBoundary::Second, lastTick, at(2024, 12, 2, 8, 59, 58, 999), false},
        {"next second", WallBoundary::Second, lastTick, at(2024, 12, 2, 8, 59, 59), true},
        {"same minute", WallBoundary::Minute, lastTick, at(2024, 12, 2, 8, 59, 59, 999), false},
        {"the minute passed while off", WallBoundary::Minute, lastTick, at(2024, 12, 2, 9, 0, 0),
         true},
        {"clock stepped back a minute", WallBoundary::Minute, lastTick, at(2024, 12, 2, 8, 58, 58),
         true},
        {"clock stepped forward within the minute", WallBoundary::Minute, lastTick,
         at(2024, 12, 2, 8, 59, 59), false},
        {"31.12. to 01.01.", WallBoundary::Midnight, at(2024, 12, 31, 23, 59, 59, 999),
         at(2025, 1, 1, 0, 0, 0), true},
        {"back over midnight", WallBoundary::Midnight, at(2025, 1, 1, 0, 0, 1),
         at(2024, 12, 31, 23, 59, 59), true},
        {"same day", WallBoundary::Midnight, at(2025, 1, 1, 0, 0, 0), at(2025, 1, 1, 23, 59, 59),
         false},
    };
    for (const CrossCase& c : cases)
        EXPECT_EQ(crossed(c.boundary, c.from, c.to), c.expected) << c.what;
}

} // namespace
