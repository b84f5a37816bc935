// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/alarm_table.h"

#include "base/whole_number.h"

namespace wecker {

namespace {

// Column numbers count from 1, as in the file's description.
QString columns(const QString& line, int first, int count) {
    // Reads the alarm table's text lines into entries. ladeweckzeit takes the hour offset from the
    // first line and passes each later one, cleaned by lineAsRead, to readAlarmLine, until the
    // table is full. Columns are fixed: seven day flags, then hour, minute and message, with an
    // optional sound after ">". offsetstunde applies the offset later, when a clock time is
    // compared.
    return line.mid(first - 1, count);
}

int offsetAfter(const QString& header, const QString& marker) {
    const qsizetype at = header.indexOf(marker);
    if (at < 0)
        return 0;
    // The sign and the two characters after it; a failed reading still counts.
    return readWholeNumber(header.mid(at + 1, 3)).value;
}

QString lineAsRead(const QString& raw) {
    QString line = raw;
    // Removed before the cut, so a carriage return takes up none of the permitted length.
    line.remove(QChar('\r'));
    return line.left(maxLineLength);
}

} // namespace

int readHourOffset(const QString& header) {
    // "h+" wins wherever it stands, even behind an "h-".
    if (header.contains("h+"))
        return offsetAfter(header, "h+");
    return offsetAfter(header, "h-");
}

std::optional<AlarmEntry> readAlarmLine(const QString& line) {
    AlarmEntry entry;
    // Any character above "0" sets the day, not just "1". A line shorter than seven characters
    // leaves the remaining days as they were.
    for (int day = 0; day < 7 && day < line.size(); ++day)
        entry.days[day] = line[day] > QChar('0');

    // In "1111100 09:00 Kaffeepause" columns 9 and 10 hold "09", 12 and 13 hold "00", and the
    // message starts at index 14. The separators are not checked.
    const WholeNumber hour = readWholeNumber(columns(line, 9, 2));
    if (!hour.ok)
        return std::nullopt;
    const WholeNumber minute = readWholeNumber(columns(line, 12, 2));
    if (!minute.ok)
        return std::nullopt;
    entry.hour = hour.value;
    entry.minute = minute.value;

    const qsizetype soundMark = line.indexOf('>');
    if (soundMark < 0) {
        entry.message = line.mid(14).left(maxFieldLength);
    } else {
        // A ">" before index 14 would give a negative length, which mid() takes as everything to
        // the end; the 0 makes the message empty instead.
        entry.message = line.mid(14, qMax<qsizetype>(0, soundMark - 14)).left(maxFieldLength);
        entry.sound = line.mid(soundMark + 1).left(maxFieldLength);
    }
    return entry;
}

AlarmTable ladeweckzeit(const QStringList& lines) {
    AlarmTable table;
    if (lines.isEmpty())
        return table;
    table.hourOffset = readHourOffset(lineAsRead(lines.first()));
    // Unreadable lines are skipped and do not count towards the limit.
    for (qsizetype i = 1; i < lines.size() && table.entries.size() < maxAlarmEntries; ++i) {
        if (const std::optional<AlarmEntry> entry = readAlarmLine(lineAsRead(lines[i])))
            table.entries.append(*entry);
    }
    return table;
}

// One correction by 24 is enough for offsets from -24 to 24.
int offsetstunde(int hour, int hourOffset) {
    int shifted = hour + hourOffset;
    if (shifted < 0)
        shifted += 24;
    if (shifted > 23)
        shifted -= 24;
    return shifted;
}

QStringList defaultTable() {
    return {
        "MDMDFSS Zeit: Meldung>Sound  h+0",        "1111100 09:00 Kaffeepause>Kaffee.wav",
        "1111100 12:00 Mittagspause>Mittag.wav",   "1111000 16:00 Feierabend>Feierabend.wav",
        "0000100 13:00 Feierabend>Feierabend.wav",
    };
}

} // namespace wecker
