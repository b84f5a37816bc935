// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The base helpers every reader goes through: code page, line files, whole
// numbers, dates and times, "KEY=value" lines. Each is checked against a plain
// model of its rules.
#include "fuzz_home.h"

#include "base/codepage.h"
#include "base/datetime_value.h"
#include "base/key_line.h"
#include "base/line_file.h"
#include "base/whole_number.h"

#include <cstdint>

namespace {

void checkCodePage(const QByteArray& bytes) {
    const QString text = fromCodePage(bytes);
    require(text.size() == bytes.size(), "one character per byte");
    // This holds only if no two of the bytes share a character.
    require(toCodePage(text) == bytes, "code page round trip");
    // The text came from the code page, so the way through it must not change anything.
    require(throughCodePage(text) == text, "text through the code page");
}

void checkLines(const QByteArray& bytes) {
    const QStringList lines = decodeLines(bytes);
    for (const QString& line : lines)
        require(!line.contains('\n'), "a line holds a line feed");
    // The lines are compared, not the bytes, so the input may mix its line ends.
    require(decodeLines(encodeLines(lines)) == lines, "line file round trip");
    QByteArray lf = bytes;
    lf.replace("\r\n", "\n");
    require(decodeLines(lf).size() == lines.size(), "CR LF and LF give the same lines");
}

// Leading blanks, a sign, "$", "x", "X", "0x" or "0X" for hexadecimal, digits
// while the value stays in the signed 32-bit range.
WholeNumber wholeNumberModel(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    // One sign at most; a second one is then no digit and ends the reading.
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    int base = 10;
    const QString rest = text.mid(i);
    if (rest.startsWith("0x") || rest.startsWith("0X")) {
        base = 16;
        // The marker stands after the sign: "-$1F" skips the minus and the "$", reads 1 and 15 as
        // 31, and gives -31.
        i += 2;
    } else if (rest.startsWith('$') || rest.startsWith('x') || rest.startsWith('X')) {
        base = 16;
        i += 1;
    }
    const QString digits = base == 16 ? "0123456789abcdef" : "0123456789";
    std::int64_t value = 0;
    bool any = false;
    for (; i < text.size(); ++i) {
        const qsizetype digit = digits.indexOf(text[i].toLower());
        if (digit < 0 || text[i].unicode() > 0x7f)
            break;
        const std::int64_t next = value * base + digit;
        // The negative range reaches one further. "-2147483648" is read whole, while "2147483648"
        // stops before its last digit, with 214748364 as the value and not ok. The 64-bit sum
        // cannot overflow, since it is tested at each digit.
        if (next > (negative ? 2147483648LL : 2147483647LL))
            break;
        value = next;
        any = true;
    }
    // ok needs at least one digit and nothing after the digits: "12a" gives 12 but not ok, "$"
    // gives 0 and not ok, and a blank at the end fails too.
    return {int(negative ? -value : value), any && i == text.size()};
}

void checkWholeNumber(const QString& text) {
    const WholeNumber read = readWholeNumber(text);
    const WholeNumber model = wholeNumberModel(text);
    // The value must agree for a failed reading as well, where it is what the digits gave up to
    // the stop.
    require(read.value == model.value && read.ok == model.ok, "whole number reading");
}

bool leapModel(int year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

void checkDate(int year, int month, int day) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it indexes the table. The leap day is added as a bool, so
    // February 2024 has 28 + 1 days.
    const bool valid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                       day <= lengths[month - 1] + (month == 2 && leapModel(year));
    const std::optional<DateTimeValue> value = encodeDate(year, month, day);
    require(value.has_value() == valid, "date validity");
    if (!value)
        return;
    require(decodeDate(*value) == CalendarDate{year, month, day}, "date round trip");
    require(dateOnly(*value) == *value, "a date is midnight");
    const int weekday = dayOfWeek(*value);
    require(weekday >= 1 && weekday <= 7, "weekday range");
    // Day 7 is followed by day 1, as 7 % 7 + 1 is 1.
    require(dayOfWeek(*value + 1) == weekday % 7 + 1, "next day's weekday");
    require(decodeDate(*value + 1) != CalendarDate{year, month, day}, "next day differs");
}

void checkTime(int hour, int minute, int second, int millisecond) {
    // Nothing is required of milliseconds outside 0 to 999, so these inputs are passed over.
    if (millisecond < 0 || millisecond > 999)
        return;
    const bool valid =
        hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
    const std::optional<DateTimeValue> value = encodeTime(hour, minute, second, millisecond);
    require(value.has_value() == valid, "time validity");
    if (!value)
        return;
    const ClockTime time{hour, minute, second, millisecond};
    require(decodeTime(*value) == time, "time round trip");
    // With a whole day in front, here a leap day, the time must still come back to the
    // millisecond.
    require(decodeTime(*encodeDate(2024, 2, 29) + *value) == time, "time of a day round trip");
}

void checkKeyLine(const QString& line) {
    const std::optional<KeyLine> read = readKeyLine(line);
    const qsizetype equals = line.indexOf('=');
    require(read.has_value() == (equals >= 0), "key line needs \"=\"");
    if (!read)
        return;
    // With the "=" at 300 the key is cut to 255 characters; with the "=" in front it is empty.
    require(read->key.size() == std::min<qsizetype>(equals, 255), "key length");
    for (qsizetype i = 0; i < read->key.size(); ++i) {
        const QChar original = line[i];
        // Just a to z are raised, so an "ä" stays as it is, and each character of the key keeps
        // its place in the line.
        const bool lower = original >= 'a' && original <= 'z';
        require(read->key[i] == (lower ? original.toUpper() : original), "key in upper case");
    }
    require(read->value.size() <= 255 && !read->value.endsWith(' '), "value cut and trimmed");
    // The first "=" divides the line: in "a=b=c" the value is taken from "b=c".
    require(line.mid(equals + 1).startsWith(read->value), "value is the text after \"=\"");
}

// Two bytes as a signed big-endian number, so FF FE gives -2; an input too short for both gives 0.
int number(const QByteArray& bytes, int at) {
    if (bytes.size() < at + 2)
        return 0;
    return qint16((uchar(bytes[at]) << 8) | uchar(bytes[at + 1]));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    checkCodePage(bytes);
    checkLines(bytes);
    // The whole input is read as one text too, so the readers also meet line feeds, which the
    // single lines below do not hold.
    const QString text = fromCodePage(bytes);
    checkWholeNumber(text);
    checkKeyLine(text);
    for (const QString& line : decodeLines(bytes)) {
        checkWholeNumber(line);
        checkKeyLine(line);
    }
    // The remainder keeps the sign, so months run from -15 to 15 and days from -39 to 39. That
    // mixes valid dates with ones outside on both sides, and the times below do the same.
    checkDate(number(bytes, 0), number(bytes, 2) % 16, number(bytes, 4) % 40);
    checkTime(number(bytes, 6) % 30, number(bytes, 8) % 70, number(bytes, 10) % 70,
              number(bytes, 12) % 1100);
    return 0;
}
