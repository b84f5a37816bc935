// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/clock.h"

#include <QDateTime>

// Turns calendar and clock parts into one DateTimeValue, the day's value plus the time's.
DateTimeValue SystemClock::now() const {
    // Read once, so midnight cannot fall between taking the date and the time.
    const QDateTime local = QDateTime::currentDateTime();
    const QDate d = local.date();
    const QTime t = local.time();
    return *encodeDate(d.year(), d.month(), d.day()) +
           *encodeTime(t.hour(), t.minute(), t.second(), t.msec());
}

DateTimeValue makeDateTime(int year, int month, int day, int hour, int minute, int second) {
    return encodeDate(year, month, day).value() + encodeTime(hour, minute, second).value();
}
