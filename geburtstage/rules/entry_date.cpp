// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/entry_date.h"

#include "base/date_text.h"

#include <algorithm>

namespace geburtstage {

namespace {

// Reads, corrects and steps the day and month of a date field. Both operations start from the same
// lenient reading and write the field anew as text. Correction forces each part into its range,
// while a step changes one part and leaves the other as read.
constexpr int lastDay = 31;
constexpr int lastMonth = 12;

int leadingNumber(QStringView field) {
    qsizetype i = 0;
    // Only blanks are skipped: " 1" reads as 1, but "_1" gives 0. In "1_" the digits simply end
    // early.
    while (i < field.size() && field[i] == QLatin1Char(' '))
        ++i;
    int value = 0;
    for (; i < field.size() && field[i] >= QLatin1Char('0') && field[i] <= QLatin1Char('9'); ++i)
        value = value * 10 + (field[i].unicode() - '0');
    return value;
}

} // namespace

DayMonth readDayMonth(const QString& text) {
    const QStringView view(text);
    return {leadingNumber(view.mid(0, 2)), leadingNumber(view.mid(3, 2))};
}

QString dateFieldText(DayMonth date) {
    return zweistellig(date.day) + "." + zweistellig(date.month) + ".";
}

QString correctedDate(const QString& field) {
    const DayMonth read = readDayMonth(field);
    return dateFieldText({std::clamp(read.day, 1, lastDay), std::clamp(read.month, 1, lastMonth)});
}

QString steppedDate(const QString& field, DateStep step) {
    DayMonth date = readDayMonth(field);
    // The limits only stop a move and pull nothing back: day 45 stays at 45 on NextDay, while
    // month 13 goes to 12 on PreviousMonth.
    switch (step) {
    case DateStep::NextDay:
        if (date.day < lastDay)
            ++date.day;
        break;
    case DateStep::PreviousDay:
        if (date.day > 1)
            --date.day;
        break;
    case DateStep::NextMonth:
        if (date.month < lastMonth)
            ++date.month;
        break;
    case DateStep::PreviousMonth:
        if (date.month > 1)
            --date.month;
        break;
    }
    return dateFieldText(date);
}

} // namespace geburtstage
