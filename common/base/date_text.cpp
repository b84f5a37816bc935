// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/date_text.h"

// Writes a moment as day, month, year and time, padding numbers below ten with a zero.
QString zweistellig(int n) {
    const QString digits = QString::number(n);
    return n < 10 ? "0" + digits : digits;
}

QString datumzeittext(DateTimeValue t) {
    const CalendarDate d = decodeDate(t);
    const ClockTime c = decodeTime(t);
    // Longer numbers stay whole: 5 March 2026, 7:04:09 gives "05.03.2026 07:04:09".
    return zweistellig(d.day) + "." + zweistellig(d.month) + "." + zweistellig(d.year) + " " +
           zweistellig(c.hour) + ":" + zweistellig(c.minute) + ":" + zweistellig(c.second);
}
