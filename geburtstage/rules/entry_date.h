// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace geburtstage {

// Day and month as the first five characters of a date field or entry line give
// them: characters 1-2 and 4-5, each the number its leading digits form after
// leading blanks (0 without digits).
struct DayMonth {
    int day = 0;
    int month = 0;
};

DayMonth readDayMonth(const QString& text);

// "dd.mm.", each part through zweistellig.
QString dateFieldText(DayMonth date);

// The date field after it was left: day 0 becomes 1 and above 31 becomes 31, month
// 0 becomes 1 and above 12 becomes 12. The day is not fitted to the month.
QString correctedDate(const QString& field);

enum class DateStep { NextDay, PreviousDay, NextMonth, PreviousMonth };

// One step of a stepping button, without wrap-around and without carry between
// day and month.
QString steppedDate(const QString& field, DateStep step);

} // namespace geburtstage
