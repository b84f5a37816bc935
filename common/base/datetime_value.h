// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// A moment as the programs store and compare it: days since 30.12.1899 00:00:00,
// the fraction being the time of day. Whole-day steps are additions of whole
// numbers; later-than is a numeric comparison.
using DateTimeValue = double;

struct CalendarDate {
    int year = 1899;
    int month = 12;
    int day = 30;
    bool operator==(const CalendarDate&) const = default;
};

struct ClockTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    bool operator==(const ClockTime&) const = default;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);

// Empty when the numbers do not form a calendar date of the years 1 to 9999.
std::optional<DateTimeValue> encodeDate(int year, int month, int day);
// Empty when a part is out of its range (hour 0-23, minute and second 0-59).
std::optional<DateTimeValue> encodeTime(int hour, int minute, int second, int millisecond = 0);

CalendarDate decodeDate(DateTimeValue value);
// The time of day, counted to the nearest millisecond.
ClockTime decodeTime(DateTimeValue value);
// Sunday 1, Monday 2, ... Saturday 7.
int dayOfWeek(DateTimeValue value);
// The value at midnight of its day.
DateTimeValue dateOnly(DateTimeValue value);

// One minute, as a fraction of a day.
constexpr DateTimeValue oneMinute = 1.0 / 1440.0;
