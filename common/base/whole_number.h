// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The lenient reading of a number from a short text field. A failed reading
// still carries the value of the digits read.
struct WholeNumber {
    int value = 0;
    bool ok = false;
};

// Leading blanks are skipped, then one optional "+" or "-", then decimal digits
// or a hexadecimal number introduced by "$", "x", "X", "0x" or "0X". Reading
// stops at the first character that is not a digit of its base; it fails when
// that character is not the end of the text, when no digit was read, or when the
// next digit would leave the signed 32-bit range (the reading stops before it).
WholeNumber readWholeNumber(const QString& text);
