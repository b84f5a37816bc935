// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/whole_number.h"

#include <gtest/gtest.h>

// Runs a table of texts through readWholeNumber and compares both the value and the success flag,
// so that the value left by a failed reading is held fixed too.
struct NumberCase {
    const char* text;
    int value;
    bool ok;
};

TEST(WholeNumber, ReadsLikeTheFieldsExpect) {
    // Failures keep what was read before the stop: "1f" has no prefix and gives 1, while
    // "$80000000" stops before its last digit at hexadecimal 8000000, which is 134217728.
    const NumberCase cases[] = {
        {"09", 9, true},
        {" 9", 9, true},
        {"9 ", 9, false},
        {"9:", 9, false},
        {"ab", 0, false},
        {"$A", 10, true},
        {"x1f", 31, true},
        {"X1F", 31, true},
        {"0x1f", 31, true},
        {"0X1F", 31, true},
        {"0", 0, true},
        {"-12", -12, true},
        {"+7", 7, true},
        {"-3x", -3, false},
        {"+-1", 0, false},
        {"-", 0, false},
        {"", 0, false},
        {"$", 0, false},
        {"1f", 1, false},
        {"2147483647", 2147483647, true},
        {"-2147483648", -2147483647 - 1, true},
        {"2147483648", 214748364, false},
        {"99999999999", 999999999, false},
        {"$7FFFFFFF", 2147483647, true},
        {"$80000000", 134217728, false},
    };
    for (const NumberCase& c : cases) {
        const WholeNumber n = readWholeNumber(QString::fromLatin1(c.text));
        // The text is printed with a mismatch, as the cases share one loop.
        EXPECT_EQ(n.value, c.value) << c.text;
        EXPECT_EQ(n.ok, c.ok) << c.text;
    }
}
