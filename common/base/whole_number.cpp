// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/whole_number.h"

#include <cstdint>

namespace {

// Reads a signed 32-bit number from the start of a text in one pass: blanks, sign, base prefix,
// then digits. One index moves through these steps, and the reading succeeds only if it reaches
// the end with a digit read.
int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    int v = -1;
    if (u >= '0' && u <= '9')
        v = u - '0';
    else if (base == 16 && u >= 'a' && u <= 'f')
        v = u - 'a' + 10;
    else if (base == 16 && u >= 'A' && u <= 'F')
        v = u - 'A' + 10;
    return v < base ? v : -1;
}

} // namespace

WholeNumber readWholeNumber(const QString& text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    // A lone "0" has no x after it and stays a decimal digit.
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // The negative side reaches one further, so -2147483648 can be read.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    bool anyDigit = false;
    while (i < n) {
        const int d = digitValue(text[i], base);
        // The check comes before the digit is taken: for "2147483648", 214748364 * 10 + 8 exceeds
        // the limit, so 214748364 remains. The 64-bit product itself cannot overflow.
        if (d < 0 || magnitude * base + d > limit)
            break;
        magnitude = magnitude * base + d;
        anyDigit = true;
        ++i;
    }
    WholeNumber result;
    result.value = static_cast<int>(negative ? -magnitude : magnitude);
    result.ok = anyDigit && i == n;
    return result;
}
