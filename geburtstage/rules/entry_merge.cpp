// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/entry_merge.h"

#include "base/codepage.h"
#include "rules/day_panels.h"

#include <QHash>
#include <QMap>

namespace geburtstage {

namespace {

constexpr qsizetype textStart = 7;
constexpr qsizetype panelLineLength = 255;
const QString nameSeparator = " / ";

// The text of an entry line, up to its picture part.
QString textOf(const QString& line) {
    const qsizetype marker = line.indexOf(QLatin1Char('>'), textStart);
    return marker < 0 ? line.mid(textStart) : line.mid(textStart, marker - textStart);
}

// A name as it is compared: through the code page, without ages and loose blanks,
// in one letter case.
QString sameName(const QString& text) {
    QString name;
    const QString kept = throughCodePage(text);
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (kept[i] != QLatin1Char('#')) {
            name += kept[i];
            continue;
        }
        while (i + 1 < kept.size() && kept[i + 1].isDigit())
            ++i;
    }
    return name.simplified().toCaseFolded();
}

// A line ending in " /" waits for a name that is not there yet.
QString withoutOpenSeparator(const QString& text) {
    QString kept = text;
    while (!kept.isEmpty() && kept.back().isSpace())
        kept.chop(1);
    while (kept == "/" || kept.endsWith(" /")) {
        kept.chop(1);
        while (!kept.isEmpty() && kept.back().isSpace())
            kept.chop(1);
    }
    return kept;
}

QStringList sameNames(const QString& text) {
    QStringList names;
    for (const QString& name : withoutOpenSeparator(text).split(nameSeparator)) {
        if (const QString same = sameName(name); !same.isEmpty())
            names.append(same);
    }
    return names;
}

// A name that holds " / " itself is there when each of its parts is.
bool hasName(const QStringList& there, const QStringList& name) {
    for (const QString& part : name) {
        if (!there.contains(part))
            return false;
    }
    return true;
}

QString joined(const QString& line, const QString& text) {
    const QString kept = withoutOpenSeparator(textOf(line));
    const QString names = kept.isEmpty() ? text : kept + nameSeparator + text;
    // A bare date ("29.02") is the panels' day line too: the text starts at its place.
    QString head = line.left(textStart);
    if (head.size() == textStart - 2)
        head += '.';
    return head.leftJustified(textStart, ' ') + names + line.mid(textStart + textOf(line).size());
}

bool fitsPanel(const QString& line) {
    return toCodePage(line).size() <= panelLineLength;
}

// The lines of each day by the panels' own rule, so a name goes onto the line its
// panel shows.
class DayLines {
public:
    explicit DayLines(const QStringList& fileLines) : lines(fileLines) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const int key = entryDayKey(lines[i]);
            if (key >= 0) {
                lastOfDay.insert(key, i);
                lastEntry = i;
            }
        }
    }

    // The line the panel shows for the day; null when the day has none.
    QString* dayLine(int key) {
        if (const auto it = lastOfDay.constFind(key); it != lastOfDay.constEnd())
            return &lines[*it];
        if (const auto at = newDayAt.constFind(key); at != newDayAt.constEnd())
            return &newLines[*at][key];
        return nullptr;
    }

    void addDay(int key, const QString& line) {
        const qsizetype at = placeOf(key);
        newDayAt.insert(key, at);
        newLines[at].insert(key, line);
    }

    QStringList result() const {
        QStringList all;
        all.reserve(lines.size() + newDayAt.size());
        for (qsizetype i = 0; i <= lines.size(); ++i) {
            if (const auto it = newLines.constFind(i); it != newLines.constEnd())
                all += it->values();
            if (i < lines.size())
                all.append(lines[i]);
        }
        return all;
    }

private:
    QStringList lines;
    QHash<int, qsizetype> lastOfDay;
    qsizetype lastEntry = -1;
    // New day lines by the index of the file line they go before, in day order.
    QMap<qsizetype, QMap<int, QString>> newLines;
    QHash<int, qsizetype> newDayAt;

    // Before the first entry line of a later day; else after the last entry line.
    qsizetype placeOf(int key) const {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (entryDayKey(lines[i]) > key)
                return i;
        }
        return lastEntry < 0 ? lines.size() : lastEntry + 1;
    }
};

} // namespace

DayLineMerge mergeIntoDayLines(const QStringList& fileLines, const QStringList& entryLines,
                               const LineFits& fits) {
    DayLineMerge merge;
    DayLines days(fileLines);
    // The names on each day's line, read again only once the line has changed: a
    // large address book brings many names for one day.
    QHash<int, std::pair<QString, QStringList>> namesOnLine;
    for (const QString& entry : entryLines) {
        const int key = entryDayKey(entry);
        const QString text = textOf(entry).simplified();
        const QStringList name = sameNames(text);
        if (key < 0 || name.isEmpty())
            continue;
        QString* line = days.dayLine(key);
        if (!line) {
            days.addDay(key, entry.left(textStart) + text);
            ++merge.added;
            continue;
        }
        auto& [namesRead, there] = namesOnLine[key];
        if (namesRead != *line) {
            namesRead = *line;
            there = sameNames(textOf(*line));
        }
        if (hasName(there, name)) {
            ++merge.alreadyThere;
        } else if (const QString longer = joined(*line, text);
                   fitsPanel(longer) && (!fits || fits(longer))) {
            *line = longer;
            ++merge.added;
        } else {
            merge.noRoom.append(entry.left(textStart - 1));
        }
    }
    merge.lines = days.result();
    return merge;
}

} // namespace geburtstage
