// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/clock.h"
#include "base/date_text.h"
#include "base/datetime_value.h"

#include <gtest/gtest.h>

// Holds the date conversions and the German date text to known values. Most expectations compare
// doubles exactly, which works because whole days and half a day have exact binary forms. The
// cases gather at the edges: the epoch, leap years, the last millisecond of a day, and steps
// across a month or year.
TEST(DateTimeValue, EpochAndKnownDays) {
    EXPECT_EQ(encodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(encodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(encodeDate(2000, 1, 1), 36526.0);
    EXPECT_EQ(encodeDate(2024, 2, 29), 45351.0);
    // The fraction 0.75 is 18:00 and must not change the date.
    EXPECT_EQ(decodeDate(45351.75), (CalendarDate{2024, 2, 29}));
    EXPECT_EQ(decodeDate(0), (CalendarDate{1899, 12, 30}));
}

TEST(DateTimeValue, RefusesImpossibleDatesAndTimes) {
    EXPECT_FALSE(encodeDate(2025, 2, 29));
    EXPECT_TRUE(encodeDate(2024, 2, 29));
    // 1900 divides by 100 but not by 400, so it has no 29 February; 2000 divides by 400 and has
    // one.
    EXPECT_FALSE(encodeDate(1900, 2, 29));
    EXPECT_TRUE(encodeDate(2000, 2, 29));
    EXPECT_FALSE(encodeDate(2025, 4, 31));
    EXPECT_FALSE(encodeDate(2025, 13, 1));
    EXPECT_FALSE(encodeDate(2025, 1, 0));
    EXPECT_FALSE(encodeDate(0, 1, 1));
    EXPECT_FALSE(encodeTime(24, 0, 0));
    EXPECT_FALSE(encodeTime(23, 60, 0));
    EXPECT_FALSE(encodeTime(23, 59, 60));
    EXPECT_EQ(encodeTime(12, 0, 0), 0.5);
}

TEST(DateTimeValue, TimeOfDayRoundTripsToTheMillisecond) {
    // Adds 999 ms to the last second of the day. The sum is not exact in a double, so decodeTime
    // has to round to the nearest millisecond, and must not slip into the next day.
    const DateTimeValue t = makeDateTime(2023, 3, 18, 23, 59, 59) + 0.999 / 86400.0;
    EXPECT_EQ(decodeTime(t), (ClockTime{23, 59, 59, 999}));
    EXPECT_EQ(decodeDate(t), (CalendarDate{2023, 3, 18}));
    EXPECT_EQ(dateOnly(t), *encodeDate(2023, 3, 18));
}

TEST(DateTimeValue, WeekdaysCountFromSunday) {
    EXPECT_EQ(dayOfWeek(0), 7);                         // 30.12.1899, Saturday
    EXPECT_EQ(dayOfWeek(*encodeDate(2024, 12, 15)), 1); // Sunday
    EXPECT_EQ(dayOfWeek(*encodeDate(2024, 12, 16)), 2); // Monday
    // Late on a Friday is still Friday: the weekday follows the floored day.
    EXPECT_EQ(dayOfWeek(*encodeDate(2024, 12, 20) + 0.9), 6);
}

TEST(DateTimeValue, WholeDayStepsCrossMonthsAndYears) {
    const DateTimeValue newYear = *encodeDate(2025, 1, 1);
    EXPECT_EQ(decodeDate(newYear - 1), (CalendarDate{2024, 12, 31}));
    EXPECT_EQ(decodeDate(newYear - 2), (CalendarDate{2024, 12, 30}));
    EXPECT_EQ(decodeDate(*encodeDate(2024, 2, 28) + 1), (CalendarDate{2024, 2, 29}));
    EXPECT_EQ(decodeDate(*encodeDate(2023, 2, 28) + 1), (CalendarDate{2023, 3, 1}));
}

TEST(DateText, Zweistellig) {
    EXPECT_EQ(zweistellig(0), "00");
    EXPECT_EQ(zweistellig(7), "07");
    EXPECT_EQ(zweistellig(10), "10");
    EXPECT_EQ(zweistellig(2023), "2023");
}

TEST(DateText, DatumzeittextDropsMilliseconds) {
    EXPECT_EQ(datumzeittext(0), "30.12.1899 00:00:00");
    // Rounding these 0.6 seconds to the nearest second would show 10 instead of 09.
    EXPECT_EQ(datumzeittext(makeDateTime(2023, 3, 8, 7, 5, 9) + 0.6 / 86400.0),
              "08.03.2023 07:05:09");
    // The year is not filled up to four digits, as zweistellig pads only below 10.
    EXPECT_EQ(datumzeittext(makeDateTime(999, 1, 2)), "02.01.999 00:00:00");
}
