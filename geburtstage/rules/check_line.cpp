// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/check_line.h"

#include "base/whole_number.h"
#include "rules/day_panels.h"
#include "rules/file_name_part.h"

namespace geburtstage {

namespace {

// Splits one line of the list file into the parts the check browser shows. readCheckLine chooses
// the kind by the line's prefix; keyLine fills the three kinds that have a key, and readEntry
// handles whatever is left. Values are cut to this length before ages and line breaks are worked
// in.
constexpr qsizetype valueLength = 255;
// Below these lengths the main window ignores the value.
constexpr qsizetype shortestSong = 5;
constexpr qsizetype shortestKey = 3;

// A start beyond the end gives an empty text, so "Song1=" needs no check of its own.
QString valueFrom(const QString& line, qsizetype start) {
    return line.mid(start).left(valueLength);
}

CheckLine keyLine(CheckLineKind kind, const QString& caption, const QString& value) {
    CheckLine result;
    result.kind = kind;
    result.caption = caption;
    result.text = value;
    result.hint = value;
    return result;
}

void readEntry(const QString& line, int year, CheckLine& result) {
    result.caption = line.left(6);
    const WholeNumber day = readWholeNumber(line.mid(0, 2));
    // Stored before the check on purpose of the failed case: "1x.03." gives day 1 and keeps
    // today's month.
    result.songDay = static_cast<quint16>(day.value);
    if (!day.ok)
        return;
    const WholeNumber month = readWholeNumber(line.mid(3, 2));
    result.songMonth = static_cast<quint16>(month.value);
    if (!month.ok)
        return;

    QString value;
    const qsizetype marker = line.indexOf(QLatin1Char('>'));
    if (marker < 0) {
        value = valueFrom(line, 7);
    } else {
        // A marker inside the date columns, as in "11.06>x. Text", would give 5 - 7 = -2, and
        // mid() takes a negative length as "all the rest".
        value = line.mid(7, std::max<qsizetype>(marker - 7, 0)).left(valueLength);
        result.hasPicture = true;
        result.picture = valueFrom(line, marker + 1);
    }
    result.text = displayText(value, year);
    result.hint = QString(value).replace(QLatin1Char('|'), QLatin1Char(' '));
}

} // namespace

CheckLine readCheckLine(const QString& line, const CalendarDate& today) {
    CheckLine result;
    if (line.startsWith(QLatin1String("Song"))) {
        QString value = valueFrom(line, 6);
        if (value.size() < shortestSong)
            value = QStringLiteral("Standart");
        result = keyLine(CheckLineKind::Song, line.left(5), value);
        result.text = fileNamePart(value);
    } else if (line.startsWith(QLatin1String("DelKey"))) {
        QString value = valueFrom(line, 8);
        if (value.size() < shortestKey)
            value = QStringLiteral("Keiner");
        result = keyLine(CheckLineKind::RemovalKey, line.left(7), value);
    } else if (line.startsWith(QLatin1String("Countdown="))) {
        result =
            keyLine(CheckLineKind::Countdown, QStringLiteral("Countdown"), valueFrom(line, 10));
    }
    // Has to follow the branches above, since keyLine's result replaces the whole struct, and to
    // precede readEntry, which may overwrite both.
    result.songDay = static_cast<quint16>(today.day);
    result.songMonth = static_cast<quint16>(today.month);
    if (result.kind == CheckLineKind::Entry)
        readEntry(line, today.year, result);
    return result;
}

} // namespace geburtstage
