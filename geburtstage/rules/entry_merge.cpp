// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/entry_merge.h"

#include "base/codepage.h"
#include "base/side_by_side.h"
#include "rules/day_panels.h"

#include <QHash>
#include <QMap>
#include <QThread>

#include <algorithm>
#include <vector>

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

    // The file's line the panel shows for the day; null when the file has none.
    QString* dayLine(int key) {
        const auto it = lastOfDay.constFind(key);
        return it == lastOfDay.constEnd() ? nullptr : &lines[*it];
    }

    void addDay(int key, const QString& line) {
        newLines[placeOf(key)].insert(key, line);
        ++newDays;
    }

    QStringList result() const {
        QStringList all;
        all.reserve(lines.size() + newDays);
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
    qsizetype newDays = 0;

    // Before the first entry line of a later day; else after the last entry line.
    qsizetype placeOf(int key) const {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (entryDayKey(lines[i]) > key)
                return i;
        }
        return lastEntry < 0 ? lines.size() : lastEntry + 1;
    }
};

// An entry line of the import and where it stands there.
struct Candidate {
    qsizetype index;
    QString entry;
};

enum class Outcome { Skipped, Added, AlreadyThere, NoRoom };

// A day's entry lines in import order, merged into its line; days do not meet, so
// each can be merged apart from the others.
struct DayMerge {
    QString line; // null when the day has no line and no name began one
    bool lineIsNew = false;
    QList<Candidate> candidates;
};

void mergeDay(DayMerge& day, std::vector<Outcome>& outcomes, const LineFits& fits) {
    // The names on the line, read again only once the line has changed: a large
    // address book brings many names for one day.
    QString namesRead;
    QStringList there;
    for (const Candidate& candidate : day.candidates) {
        const QString text = textOf(candidate.entry).simplified();
        const QStringList name = sameNames(text);
        if (name.isEmpty())
            continue;
        Outcome& outcome = outcomes[candidate.index];
        if (day.line.isNull()) {
            day.line = candidate.entry.left(textStart) + text;
            day.lineIsNew = true;
            outcome = Outcome::Added;
            continue;
        }
        if (namesRead != day.line) {
            namesRead = day.line;
            there = sameNames(textOf(day.line));
        }
        if (hasName(there, name)) {
            outcome = Outcome::AlreadyThere;
        } else if (const QString longer = joined(day.line, text);
                   fitsPanel(longer) && (!fits || fits(day.line, longer))) {
            day.line = longer;
            outcome = Outcome::Added;
        } else {
            outcome = Outcome::NoRoom;
        }
    }
}

// Below this many entries the days are merged on the calling thread: a thread of its
// own first has to load the fonts it measures with.
constexpr qsizetype entriesForThreads = 1000;
constexpr int maxThreads = 4;

void mergeDays(const QList<DayMerge*>& days, std::vector<Outcome>& outcomes, qsizetype entries,
               const LineFitsPerThread& measures) {
    const int threads = entries < entriesForThreads || !measures
                            ? 1
                            : std::clamp(QThread::idealThreadCount(), 1, maxThreads);
    const auto mergeShare = [&](int share) {
        const LineFits fits = measures ? measures() : LineFits();
        for (qsizetype d = share; d < days.size(); d += threads)
            mergeDay(*days[d], outcomes, fits);
    };
    runSideBySide(threads, mergeShare);
}

} // namespace

DayLineMerge mergeIntoDayLines(const QStringList& fileLines, const QStringList& entryLines,
                               const LineFitsPerThread& measures) {
    DayLines lines(fileLines);
    QMap<int, DayMerge> days;
    // Each thread writes the outcomes of its own days' names only.
    std::vector<Outcome> outcomes(entryLines.size(), Outcome::Skipped);
    qsizetype entries = 0;
    for (qsizetype i = 0; i < entryLines.size(); ++i) {
        const QString& entry = entryLines[i];
        const int key = entryDayKey(entry);
        if (key < 0)
            continue;
        auto day = days.find(key);
        if (day == days.end()) {
            day = days.insert(key, {});
            if (const QString* line = lines.dayLine(key))
                day->line = *line;
        }
        day->candidates.append({i, entry});
        ++entries;
    }
    QList<DayMerge*> work;
    for (DayMerge& day : days)
        work.append(&day);
    mergeDays(work, outcomes, entries, measures);

    DayLineMerge merge;
    for (auto day = days.cbegin(); day != days.cend(); ++day) {
        if (day->lineIsNew)
            lines.addDay(day.key(), day->line);
        else if (QString* line = lines.dayLine(day.key()))
            *line = day->line;
    }
    for (qsizetype i = 0; i < entryLines.size(); ++i) {
        switch (outcomes[i]) {
        case Outcome::Added:
            ++merge.added;
            break;
        case Outcome::AlreadyThere:
            ++merge.alreadyThere;
            break;
        case Outcome::NoRoom:
            merge.noRoom.append(entryLines[i].left(textStart - 1));
            break;
        case Outcome::Skipped:
            break;
        }
    }
    merge.lines = lines.result();
    return merge;
}

} // namespace geburtstage
