// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "merge_check.h"

#include "base/codepage.h"
#include "base/whole_number.h"
#include "fuzz_home.h"
#include "rules/entry_merge.h"

#include <QRegularExpression>

using namespace geburtstage;

namespace {

// As the panels read a line: whatever follows the date.
int dayKey(const QString& line) {
    // The date as one number, month before day: "14.03. Anna" gives 3 * 100 + 14 = 314. The
    // characters between the numbers are not looked at; -1 means the line has no date.
    const WholeNumber day = readWholeNumber(line.mid(0, 2));
    const WholeNumber month = readWholeNumber(line.mid(3, 2));
    return day.ok && month.ok ? month.value * 100 + day.value : -1;
}

QString textOf(const QString& line) {
    // The search starts behind the seven characters of the date, so a ">" within them does not
    // count as the start of the picture part.
    const qsizetype marker = line.indexOf(QLatin1Char('>'), 7);
    return marker < 0 ? line.mid(7) : line.mid(7, marker - 7);
}

QString nameOf(const QString& text) {
    // Both sides of a comparison go through the code page, because a name from the file has
    // already lost what the code page cannot hold. "Anna Schmidt #1990" becomes "anna schmidt".
    QString name = throughCodePage(text);
    name.remove(QRegularExpression("#[0-9]*"));
    return name.simplified().toCaseFolded();
}

// Blanks at the end, and a "/" standing alone there, are no name.
QString withoutOpenSeparator(const QString& text) {
    QString kept = text;
    // "Anna / / " becomes "Anna", while "Anna/" stays, since a slash counts only after a blank or
    // at the start.
    kept.remove(QRegularExpression("(^\\s*/|\\s+/)*\\s*$"));
    return kept;
}

// True for names added between the old text and the picture part: "14.03. Anna>a.bmp" may become
// "14.03. Anna / Otto>a.bmp". The length is measured in code page bytes.
bool isJoined(const QString& before, const QString& after) {
    const QString text = textOf(before);
    const QString kept = withoutOpenSeparator(text);
    return dayKey(before) >= 0 && after.startsWith(before.left(7) + kept) &&
           after.endsWith(before.mid(7 + text.size())) && toCodePage(after).size() <= 255;
}

} // namespace

void checkDayLineMerge(const QStringList& fileLines, const QStringList& entryLines) {
    const DayLineMerge merge = mergeIntoDayLines(fileLines, entryLines);
    qsizetype kept = 0;
    for (const QString& line : merge.lines) {
        // kept is the next line of the file still to be found. It moves on only when that very
        // line turns up, so a line that is lost or out of order leaves it short at the end.
        if (kept < fileLines.size() &&
            (line == fileLines[kept] || isJoined(fileLines[kept], line))) {
            ++kept;
            continue;
        }
        // What matches no line of the file must be a dated line for a day the file did not have;
        // otherwise the names belonged on the existing line.
        const int key = dayKey(line);
        require(key >= 0, "a line that is neither the file's nor an entry");
        for (const QString& old : fileLines)
            require(dayKey(old) != key, "a new line for a day that had one");
    }
    require(kept == fileLines.size(), "a line of the file lost or moved");

    for (const QString& entry : entryLines) {
        const int key = dayKey(entry);
        // Undated entries are skipped, as are days reported as full, which are listed by their
        // first six characters, such as "14.03.".
        if (key < 0 || merge.noRoom.contains(entry.left(6)))
            continue;
        QString dayLine;
        // No break here: where a day has several lines, the last one is the one examined.
        for (const QString& line : merge.lines) {
            if (dayKey(line) == key)
                dayLine = line;
        }
        QStringList there;
        for (const QString& name : withoutOpenSeparator(textOf(dayLine)).split(" / "))
            there.append(nameOf(name));
        // The entry is cut into names the same way as the day's line, so both lists hold names in
        // the form nameOf() gives.
        for (const QString& part : withoutOpenSeparator(textOf(entry).simplified()).split(" / ")) {
            const QString name = nameOf(part);
            require(name.isEmpty() || there.contains(name),
                    "an imported name is not on its day's line");
        }
    }
    require(mergeIntoDayLines(merge.lines, entryLines).added == 0, "a second merge adds more");
}
