// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/entry_date.h"

#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// Checks correction and stepping of the date field with tables of field texts and expected
// results. Correction must bring each part into range, while steps must move one part only and
// stop at its ends.
struct DateCase {
    QString field;
    QString expected;
};

// The unfilled mask "1_.0_." reads as day 1 and month 0, so it becomes 01.01.; 31.02. stays, as
// month lengths are not considered.
TEST(EntryDate, CorrectionKeepsDayAndMonthInRangeButNotInTheMonth) {
    const DateCase cases[] = {
        {"24.12.", "24.12."}, {"00.00.", "01.01."}, {"99.99.", "31.12."},
        {"32.13.", "31.12."}, {"31.02.", "31.02."}, {"1_.0_.", "01.01."},
    };
    for (const DateCase& c : cases)
        EXPECT_EQ(correctedDate(c.field), c.expected) << c.field.toStdString();
}

struct StepCase {
    QString field;
    DateStep step;
    QString expected;
};

// From 31.01. the next month is 31.02., with the day untouched. The empty mask reads as 0 and 0,
// so NextDay gives 01.00. and leaves the month at 0.
TEST(EntryDate, StepsStopAtTheEndsWithoutCarry) {
    const StepCase cases[] = {
        {"01.01.", DateStep::NextDay, "02.01."},
        {"31.12.", DateStep::NextDay, "31.12."},
        {"01.03.", DateStep::PreviousDay, "01.03."},
        {"10.03.", DateStep::PreviousDay, "09.03."},
        {"31.01.", DateStep::NextMonth, "31.02."},
        {"15.12.", DateStep::NextMonth, "15.12."},
        {"15.01.", DateStep::PreviousMonth, "15.01."},
        {"15.10.", DateStep::PreviousMonth, "15.09."},
        // Steps do not correct: an out-of-range part stays where no rule moves it.
        {"45.13.", DateStep::NextDay, "45.13."},
        {"45.13.", DateStep::PreviousMonth, "45.12."},
        {"__.__.", DateStep::NextDay, "01.00."},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(steppedDate(c.field, c.step), c.expected) << c.field.toStdString();
}

} // namespace
} // namespace geburtstage
