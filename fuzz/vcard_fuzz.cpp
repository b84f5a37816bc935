// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An address book export: whatever the bytes, every line the reader gives is a
// list line of a real day whose text cannot be read as a picture, a line break or
// an age other than the year it ends with, and merging them into a list keeps
// its lines and shows every name taken. Read in two to four parts side by side, the
// bytes give what they give read in one go.
#include "fuzz_home.h"

#include "base/datetime_value.h"
#include "merge_check.h"
#include "rules/vcard_reader.h"

using namespace geburtstage;

namespace {

constexpr int anyLeapYear = 2000;

// A list as users keep one: several people on a day, a picture, a full line.
const QStringList sampleLines = {"Song1=",
                                 "Countdown=30.12.1899 00:00:00 ",
                                 "01.01. Neujahr",
                                 "14.03. Albert Einstein #1879 / Georg Philipp Telemann #1681",
                                 "27.01. Mozart #1756>noten.jpg",
                                 "; Kommentar",
                                 "24.12. " + QString(248, QLatin1Char('x'))};

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

void checkLine(const QString& line) {
    require(line.size() <= 255, "a line longer than the panels read");
    require(line.size() > 7 && isDigit(line[0]) && isDigit(line[1]) && line[2] == '.' &&
                isDigit(line[3]) && isDigit(line[4]) && line[5] == '.' && line[6] == ' ',
            "line starts with no \"dd.mm. \"");
    const int day = line.mid(0, 2).toInt();
    const int month = line.mid(3, 2).toInt();
    require(month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(anyLeapYear, month),
            "no real day and month");
    for (const QChar c : {QChar('\r'), QChar('\n'), QChar('>'), QChar('|')})
        require(!line.contains(c), "a character that means something in a list line");

    QString text = line.mid(7);
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        const QString year = text.mid(hash + 1);
        require(hash > 0 && text[hash - 1] == ' ' && year.size() == 4 && isDigit(year[0]) &&
                    isDigit(year[1]) && isDigit(year[2]) && isDigit(year[3]),
                "\"#\" other than a final \" #yyyy\"");
        text.truncate(hash - 1);
    }
    require(!text.isEmpty() && text == text.simplified(), "a name with loose blanks");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const VCardMoment now{QDate(2025, 6, 11), QTimeZone("Europe/Berlin")};
    const VCardImport read = readVCardsInParts(bytes, now, 1);
    const VCardImport inParts = readVCardsInParts(bytes, now, 2 + int(size % 3));
    require(inParts.isVCard == read.isVCard && inParts.lines == read.lines &&
                inParts.withoutDate == read.withoutDate && inParts.unreadable == read.unreadable,
            "read in parts other than in one go");
    require(read.withoutDate >= 0 && read.unreadable >= 0, "negative count");
    if (!read.isVCard)
        require(read.lines.isEmpty() && read.withoutDate == 0 && read.unreadable == 0,
                "something read from bytes that hold no vCard");
    for (const QString& line : read.lines)
        checkLine(line);
    checkDayLineMerge(sampleLines, read.lines);
    return 0;
}
