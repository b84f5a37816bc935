// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/countdown_text.h"

#include <cmath>
#include <cstdint>

namespace geburtstage {

namespace {

constexpr std::int64_t msPerSecond = 1000;
constexpr std::int64_t msPerMinute = 60 * msPerSecond;
constexpr std::int64_t msPerHour = 60 * msPerMinute;
constexpr std::int64_t msPerDay = 24 * msPerHour;

QString counted(std::int64_t n, const char* singular, const char* plural) {
    return QString::number(n) + " " + (n == 1 ? singular : plural);
}

} // namespace

CountdownLabels countdownText(DateTimeValue countdownZeit, DateTimeValue now) {
    // Whole milliseconds: the difference of two day fractions is rarely exact, and
    // a moment one day away must not read as 0 Tage 23 Stunden 59 Minuten 59 Sekunden.
    const std::int64_t left = std::llround((countdownZeit - now) * static_cast<double>(msPerDay));
    if (left <= 0)
        return {"", "Das wars !"};
    const std::int64_t days = left / msPerDay;
    const std::int64_t hours = left % msPerDay / msPerHour;
    const std::int64_t minutes = left % msPerHour / msPerMinute;
    const std::int64_t seconds = left % msPerMinute / msPerSecond;
    return {days > 1 ? "Noch" : "Nur noch", counted(days, "Tag", "Tage") + " " +
                                                counted(hours, "Stunde", "Stunden") + " " +
                                                counted(minutes, "Minute", "Minuten") + " " +
                                                counted(seconds, "Sekunde", "Sekunden")};
}

} // namespace geburtstage
