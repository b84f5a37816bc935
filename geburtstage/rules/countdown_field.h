// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/datetime_value.h"

#include <QString>

namespace geburtstage {

// The countdown dialog's date/time field, "dd.mm.yyyy hh:nn:ss": day at 1-2,
// month 4-5, year 7-10, hour 12-13, minute 15-16, second 18-19.

// The moment as the field shows it, the year with four digits.
QString dateTimeFieldText(DateTimeValue moment);

// The field as it is left: each part read as its leading digits and brought into
// range (day 1-31, month 1-12, a year below 100 taken as 19xx, hour up to 23,
// minute and second up to 59). The day is not compared with its month's length.
QString correctedDateTimeField(const QString& field);

// What "OK" takes from the field.
struct CountdownFieldReading {
    enum Outcome {
        // The field holds a moment; a time that does not read leaves it at midnight.
        MomentRead,
        // Day, month or year does not read: only the text is taken.
        DateUnreadable,
        // The parts name no calendar date (31.02., 29.02. outside leap years).
        DateImpossible,
    };
    Outcome outcome = DateUnreadable;
    DateTimeValue moment = 0;
};

CountdownFieldReading readCountdownField(const QString& field);

} // namespace geburtstage
