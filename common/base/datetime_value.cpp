// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/datetime_value.h"

#include <cmath>
#include <cstdint>

namespace {

// Converts between calendar parts and a day count held in a double, working in whole days and
// whole milliseconds. Encoding checks the ranges first, then counts days from the epoch. Decoding
// rounds the value to milliseconds in toMilliseconds and splits off the day with floorDiv; date,
// time, weekday and midnight all take this path, so they agree even when rounding carries a value
// into the next day.
constexpr double millisecondsPerDay = 86400000.0;

// Days from 01.01.1970 for a proleptic Gregorian date (Howard Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last: 29
    // February gets doy 365.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first: y = -1 gives era -1 and
    // yoe 399, keeping yoe in 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

CalendarDate civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// This is -25569, as the date lies before 1970; encodeDate subtracts it and decodeDate adds it
// back.
const std::int64_t epochOffset = daysFromCivil(1899, 12, 30);

// Whole milliseconds since the epoch; the fraction of a negative value still
// counts forward from midnight, as the stored values do.
std::int64_t toMilliseconds(DateTimeValue value) {
    // Floor, not truncation: -1.25 is day -2 plus 0.75, which decodes as 28.12.1899 18:00.
    const double day = std::floor(value);
    const double fraction = value - day;
    // The fraction may round up to a full 86400000, which moves the sum to the next midnight.
    return static_cast<std::int64_t>(day) * 86400000 +
           static_cast<std::int64_t>(std::llround(fraction * millisecondsPerDay));
}

// Rounds down where "/" rounds toward zero: -1 by 86400000 gives -1, so a moment before the epoch
// stays in its own day.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year))
        return 29;
    // The month indexes the table directly and must be 1 to 12; encodeDate tests it before
    // calling.
    return lengths[month - 1];
}

std::optional<DateTimeValue> encodeDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, month))
        return std::nullopt;
    return static_cast<double>(daysFromCivil(year, month, day) - epochOffset);
}

std::optional<DateTimeValue> encodeTime(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999)
        return std::nullopt;
    const double ms = ((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond;
    return ms / millisecondsPerDay;
}

CalendarDate decodeDate(DateTimeValue value) {
    return civilFromDays(floorDiv(toMilliseconds(value), 86400000) + epochOffset);
}

ClockTime decodeTime(DateTimeValue value) {
    // What remains is 0 to 86399999, also for negative values, so no part comes out negative.
    std::int64_t ms = toMilliseconds(value) - floorDiv(toMilliseconds(value), 86400000) * 86400000;
    ClockTime t;
    t.millisecond = static_cast<int>(ms % 1000);
    ms /= 1000;
    t.second = static_cast<int>(ms % 60);
    ms /= 60;
    t.minute = static_cast<int>(ms % 60);
    t.hour = static_cast<int>(ms / 60);
    return t;
}

int dayOfWeek(DateTimeValue value) {
    // 30.12.1899 was a Saturday.
    const std::int64_t days = floorDiv(toMilliseconds(value), 86400000);
    // The 7 lifts a negative remainder and the 6 places day 0 on Saturday: 0 gives 7, -1 gives 6.
    return static_cast<int>(((days % 7) + 7 + 6) % 7) + 1;
}

DateTimeValue dateOnly(DateTimeValue value) {
    return static_cast<double>(floorDiv(toMilliseconds(value), 86400000));
}
