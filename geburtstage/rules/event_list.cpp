// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/event_list.h"

#include "base/date_text.h"
#include "base/line_file.h"
#include "base/whole_number.h"
#include "rules/file_name_part.h"

#include <optional>

namespace geburtstage {

namespace {

// Columns from..to (1-based, inclusive) of the line.
QString columns(const QString& line, qsizetype from, qsizetype to) {
    // A line that ends early gives a shorter or empty text, not an error, so callers need not
    // check the length first.
    return line.mid(from - 1, to - from + 1);
}

std::optional<int> numberAt(const QString& line, qsizetype from, qsizetype to) {
    const WholeNumber n = readWholeNumber(columns(line, from, to));
    if (!n.ok)
        return std::nullopt;
    return n.value;
}

// The countdown moment of the line, empty when its date fields do not form a
// calendar date. Time fields that do not read count from midnight.
std::optional<DateTimeValue> countdownMoment(const QString& line) {
    // "Countdown=" fills columns 1 to 10, so the day starts at 11. The separators between the
    // fields are not checked.
    const auto day = numberAt(line, 11, 12);
    const auto month = numberAt(line, 14, 15);
    const auto year = numberAt(line, 17, 20);
    if (!day || !month || !year)
        return std::nullopt;
    const auto date = encodeDate(*year, *month, *day);
    if (!date)
        return std::nullopt;
    const auto hour = numberAt(line, 22, 23);
    const auto minute = numberAt(line, 25, 26);
    const auto second = numberAt(line, 28, 29);
    // One unreadable time field drops the whole time: "18:xx:05" gives midnight, not 18:00:05.
    if (hour && minute && second) {
        if (const auto time = encodeTime(*hour, *minute, *second))
            return *date + *time;
    }
    return *date;
}

} // namespace

std::optional<QString> readEventLines(EventList& list, const QStringList& lines) {
    list.mainList.clear();
    list.Song1.clear();
    list.Song2.clear();
    list.DelKey1.clear();
    list.DelKey2.clear();
    list.CountdownText.clear();
    // Kept apart from the list's text, as a countdown line with an empty text must still differ
    // from no countdown line.
    std::optional<QString> countdownText;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("Song1="))) {
            // The value starts after the 6 characters of the key and is cut to 255; a later line
            // with the same key replaces it.
            list.Song1 = columns(line, 7, 261);
        } else if (line.startsWith(QLatin1String("Song2="))) {
            list.Song2 = columns(line, 7, 261);
        } else if (line.startsWith(QLatin1String("DelKey1="))) {
            list.DelKey1 = columns(line, 9, 263);
        } else if (line.startsWith(QLatin1String("DelKey2="))) {
            list.DelKey2 = columns(line, 9, 263);
        } else if (line.startsWith(QLatin1String("Countdown="))) {
            // A line with an impossible date changes neither moment nor text, so an earlier valid
            // line stays in force.
            if (const auto moment = countdownMoment(line)) {
                list.CountdownZeit = *moment;
                list.CountdownText = columns(line, 31, 285);
                countdownText = list.CountdownText;
            }
        } else if (QStringView(line).mid(5, 2) == QLatin1String(". ")) {
            // Only the dot and blank after five characters make an entry: "xx.yy. Text" is kept,
            // "4.12. Text" is not. Lines that fit no branch are left out, so the next save drops
            // them.
            list.mainList.append(line);
        }
    }
    return countdownText;
}

QString resolveSongPath(const QString& song, const QString& datenPfad) {
    if (song.size() < 5)
        return {};
    return findFile(song, {datenPfad});
}

std::optional<QString> ladeini(EventList& list, const QString& iniDatei, const QString& datenPfad) {
    const std::optional<QString> countdownText =
        readEventLines(list, readLineFile(iniDatei).value_or(QStringList()));
    // The path found replaces the one read, so a later save writes the found path, or an empty
    // one.
    list.Song1 = resolveSongPath(list.Song1, datenPfad);
    list.Song2 = resolveSongPath(list.Song2, datenPfad);
    return countdownText;
}

QStringList eventFileLines(const EventList& list) {
    QStringList lines;
    lines.reserve(list.mainList.size() + 5);
    // The reader takes the countdown text from column 31: 10 characters of key, 19 of date and
    // time, and one blank must come before it.
    lines << "Song1=" + list.Song1 << "Song2=" + list.Song2 << "DelKey1=" + list.DelKey1
          << "DelKey2=" + list.DelKey2
          << "Countdown=" + datumzeittext(list.CountdownZeit) + " " + list.CountdownText;
    lines << list.mainList;
    return lines;
}

QString saveini(const EventList& list, const QString& iniDatei) {
    return writeLineFile(iniDatei, eventFileLines(list));
}

} // namespace geburtstage
