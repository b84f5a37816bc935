// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace geburtstage {

// What an import made of the list file's lines.
struct DayLineMerge {
    QStringList lines;
    int added = 0;        // names that joined their day's line or began one
    int alreadyThere = 0; // names that stood on their day's line already
    // "dd.mm." of every name whose day's line had no room left, in import order.
    QStringList noRoom;
};

// Whether a day's line, grown by a name, is still drawn whole where it is shown; the
// line as it was comes along, as a measure may know it already.
using LineFits = std::function<bool(const QString& line, const QString& grown)>;
// Makes the measure for one thread: a large import merges its days side by side,
// each thread with a measure of its own.
using LineFitsPerThread = std::function<LineFits()>;

// Puts the names of entry lines ("dd.mm. Name #yyyy") into the list file's lines
// as the panels show a day: one line per day, the last entry line of that day,
// names joined with " / ", its picture part kept at its end. A name already on
// that line (compared without ages, in the code page, regardless of letter case)
// is not added again; a line that would grow past the 255 characters a panel
// reads, or that a measure says would not draw whole, takes no more names. A day
// without a line gets a new one before the first entry line of a later day. Every
// other line stays as it was.
DayLineMerge mergeIntoDayLines(const QStringList& fileLines, const QStringList& entryLines,
                               const LineFitsPerThread& measures = {});

} // namespace geburtstage
