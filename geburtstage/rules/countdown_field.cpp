// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/countdown_field.h"

#include "base/date_text.h"
#include "base/whole_number.h"

#include <algorithm>
#include <optional>

namespace geburtstage {

namespace {

struct FieldParts {
    int day;
    int month;
    int year;
    int hour;
    int minute;
    int second;
};

// Counts columns from 1: part(field, 7, 4) of the example above is "2024".
QString part(const QString& field, qsizetype from, qsizetype length) {
    return field.mid(from - 1, length);
}

// Gives 0 when no digit comes first, and "1x" gives 1. The callers pass at most four characters,
// so the value cannot overflow.
int leadingDigits(const QString& text) {
    int value = 0;
    for (const QChar c : text) {
        if (!c.isDigit())
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

std::optional<int> number(const QString& text) {
    const WholeNumber n = readWholeNumber(text);
    if (!n.ok)
        return std::nullopt;
    return n.value;
}

QString fieldText(const FieldParts& p) {
    return zweistellig(p.day) + "." + zweistellig(p.month) + "." +
           QString("%1").arg(p.year, 4, 10, QChar('0')) + " " + zweistellig(p.hour) + ":" +
           zweistellig(p.minute) + ":" + zweistellig(p.second);
}

} // namespace

QString dateTimeFieldText(DateTimeValue moment) {
    const CalendarDate d = decodeDate(moment);
    const ClockTime t = decodeTime(moment);
    return fieldText({d.day, d.month, d.year, t.hour, t.minute, t.second});
}

QString correctedDateTimeField(const QString& field) {
    FieldParts p{leadingDigits(part(field, 1, 2)),  leadingDigits(part(field, 4, 2)),
                 leadingDigits(part(field, 7, 4)),  leadingDigits(part(field, 12, 2)),
                 leadingDigits(part(field, 15, 2)), leadingDigits(part(field, 18, 2))};
    // Only the single ranges are kept: "31.02." passes here and is turned down later as
    // DateImpossible.
    p.day = std::clamp(p.day, 1, 31);
    p.month = std::clamp(p.month, 1, 12);
    // A short year counts from 1900: 24 becomes 1924.
    if (p.year < 100)
        p.year += 1900;
    p.hour = std::min(p.hour, 23);
    p.minute = std::min(p.minute, 59);
    p.second = std::min(p.second, 59);
    return fieldText(p);
}

CountdownFieldReading readCountdownField(const QString& field) {
    const auto day = number(part(field, 1, 2));
    const auto month = number(part(field, 4, 2));
    const auto year = number(part(field, 7, 4));
    if (!day || !month || !year)
        return {CountdownFieldReading::DateUnreadable};
    const auto date = encodeDate(*year, *month, *day);
    if (!date)
        return {CountdownFieldReading::DateImpossible};

    const auto hour = number(part(field, 12, 2));
    const auto minute = number(part(field, 15, 2));
    const auto second = number(part(field, 18, 2));
    // A time out of range cannot come from a corrected field; it counts as unread.
    const auto time = hour && minute && second ? encodeTime(*hour, *minute, *second) : std::nullopt;
    // An unread time adds nothing, which leaves the start of the day.
    return {CountdownFieldReading::MomentRead, *date + time.value_or(0)};
}

} // namespace geburtstage
