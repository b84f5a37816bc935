// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/entry_list.h"

#include "base/date_text.h"
#include "rules/entry_date.h"

#include <QCollator>
#include <QFileInfo>

#include <algorithm>

namespace geburtstage {

namespace {

// Splits entry lines into text and picture, builds them, finds them by date and sorts them by
// calendar day. Lines carry their date in front and their text from the eighth character on.
// Sorting puts a month-day key before each line, compares the combined strings and then removes
// the key.
constexpr qsizetype textStart = 7;
constexpr qsizetype fieldLength = 255;
constexpr qsizetype shortestKeptLine = 9;
constexpr qsizetype longestLine = 1024;
constexpr qsizetype dateLength = 6;
const QString noPicture = "---";

} // namespace

EntryParts readEntryLine(const QString& line) {
    // The search starts at the text, so a ">" within the date part is not taken as the marker.
    const qsizetype marker = line.indexOf(QLatin1Char('>'), textStart);
    if (marker < 0)
        return {line.mid(textStart, fieldLength), {}, false};
    return {line.mid(textStart, marker - textStart), line.mid(marker + 1, fieldLength), true};
}

QString composeEntryLine(const QString& date, const QString& text, const QString& pictureLabel) {
    QString line = date + " " + text;
    // A label that names no existing file is left out, so the line is then written without a
    // picture.
    if (!pictureLabel.isEmpty() && pictureLabel != noPicture && QFileInfo(pictureLabel).isFile())
        line += ">" + pictureLabel;
    return line;
}

qsizetype findDateLine(const QStringList& lines, const QString& date) {
    // Runs backwards, so the last of several lines with the same date is found.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (QStringView(lines[i]).left(dateLength) == date)
            return i;
    }
    return -1;
}

QString entrySortKey(const QString& line) {
    const DayMonth date = readDayMonth(line);
    // Month first, so that text order is calendar order: "24.12." gives "1224".
    return zweistellig(date.month) + zweistellig(date.day);
}

QStringList calendarOrder(const QStringList& lines) {
    QStringList keyed;
    for (const QString& line : lines) {
        // Shorter lines are dropped, so the result can hold fewer lines than the input.
        if (line.size() >= shortestKeptLine)
            keyed.append(entrySortKey(line) + line);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Lines of the same day are ordered by the rest of the line, ignoring case; those comparing
    // equal keep their input order.
    std::stable_sort(keyed.begin(), keyed.end(), [&collator](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    QStringList ordered;
    ordered.reserve(keyed.size());
    for (const QString& item : keyed)
        ordered.append(item.mid(4, longestLine));
    return ordered;
}

} // namespace geburtstage
