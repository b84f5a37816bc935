// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock/wall_clock_schedule.h"

#include <cmath>
#include <cstdint>

namespace {

// Answers when the next second, minute or midnight comes and whether one lies between two moments.
// Both questions turn the moments into whole milliseconds and divide by the boundary's period, so
// they share one rounding.
constexpr std::int64_t msPerDay = 86400000;

// Whole milliseconds since the epoch, rounded as the time of day is.
std::int64_t wallMilliseconds(DateTimeValue moment) {
    const ClockTime t = decodeTime(moment);
    const std::int64_t day = static_cast<std::int64_t>(std::llround(dateOnly(moment)));
    return day * msPerDay + ((t.hour * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

std::int64_t period(WallBoundary boundary) {
    switch (boundary) {
    case WallBoundary::Second:
        return 1000;
    case WallBoundary::Minute:
        return 60000;
    case WallBoundary::Midnight:
        return msPerDay;
    }
    return msPerDay;
}

// Division in C++ rounds towards zero; this rounds down, so that -1 ms falls into second -1 and
// not into second 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

int msToNext(WallBoundary boundary, DateTimeValue now) {
    const std::int64_t span = period(boundary);
    const std::int64_t ms = wallMilliseconds(now);
    // At 58300 ms with a span of 1000, the next boundary is 59 * 1000, which is 700 ms away. The
    // result runs from 1 to the span, at most 86400000, which fits an int.
    return static_cast<int>((floorDiv(ms, span) + 1) * span - ms);
}

bool crossed(WallBoundary boundary, DateTimeValue from, DateTimeValue to) {
    const std::int64_t span = period(boundary);
    return floorDiv(wallMilliseconds(from), span) != floorDiv(wallMilliseconds(to), span);
}
