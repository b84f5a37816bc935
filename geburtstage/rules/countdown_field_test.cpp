// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/countdown_field.h"

#include "base/clock.h"

#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// Pins down how the countdown field's text is corrected on leaving, produced from a moment and
// read back on OK. The correction and reading tests walk tables of field texts and name the
// failing text. Correction repairs parts that are out of range but keeps a day its month lacks, so
// 31.02. passes through it and is only refused by the reading.
TEST(CountdownField, CorrectionWhenLeft) {
    const struct {
        const char* typed;
        const char* corrected;
    } cases[] = {
        {"24.12.2025 18:30:05", "24.12.2025 18:30:05"},
        {"00.00.2025 00:00:00", "01.01.2025 00:00:00"},
        {"32.13.2025 12:00:00", "31.12.2025 12:00:00"},
        {"31.02.2025 12:00:00", "31.02.2025 12:00:00"},
        {"01.01.0099 00:00:00", "01.01.1999 00:00:00"},
        {"01.01.0024 00:00:00", "01.01.1924 00:00:00"},
        {"01.01.0100 00:00:00", "01.01.0100 00:00:00"},
        {"01.01.2000 25:61:99", "01.01.2000 23:59:59"},
        {"1 .01.2000 00:00:00", "01.01.2000 00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(correctedDateTimeField(c.typed), c.corrected) << c.typed;
}

TEST(CountdownField, FieldTextOfAMomentHasAFourDigitYear) {
    EXPECT_EQ(dateTimeFieldText(makeDateTime(2025, 3, 4, 5, 6, 7)), "04.03.2025 05:06:07");
    // Left-out time arguments mean midnight, and the year is padded to 0150 so that the hour still
    // starts at character 12.
    EXPECT_EQ(dateTimeFieldText(makeDateTime(150, 1, 1)), "01.01.0150 00:00:00");
}

// A damaged time costs only the time: 18:3 :05 gives midnight of 24.12.2025, not 18:00. A damaged
// day such as "2 " makes the whole date unreadable, though the correction takes "1 " as 1.
TEST(CountdownField, ReadingOnOk) {
    using R = CountdownFieldReading;
    const struct {
        const char* field;
        R::Outcome outcome;
        DateTimeValue moment;
    } cases[] = {
        {"24.12.2025 18:30:05", R::MomentRead, makeDateTime(2025, 12, 24, 18, 30, 5)},
        {"29.02.2024 23:59:59", R::MomentRead, makeDateTime(2024, 2, 29, 23, 59, 59)},
        {"24.12.2025 18:3 :05", R::MomentRead, makeDateTime(2025, 12, 24)},
        {"31.02.2025 12:00:00", R::DateImpossible, 0},
        {"29.02.2025 12:00:00", R::DateImpossible, 0},
        {"31.04.2025 12:00:00", R::DateImpossible, 0},
        {"2 .12.2025 18:30:05", R::DateUnreadable, 0},
        {"24.12.20 5 18:30:05", R::DateUnreadable, 0},
    };
    for (const auto& c : cases) {
        const R reading = readCountdownField(c.field);
        EXPECT_EQ(reading.outcome, c.outcome) << c.field;
        // Compared for failed readings too, so these must leave the moment at 0.
        EXPECT_DOUBLE_EQ(reading.moment, c.moment) << c.field;
    }
}

} // namespace
} // namespace geburtstage
