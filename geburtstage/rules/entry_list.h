// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace geburtstage {

// The entry dialog's working list: entry lines as the dialog reads, writes and
// orders them.

// An entry line read back: the first ">" starts the picture path.
struct EntryParts {
    QString text;    // characters 8 to before the ">", or at most 255 from 8 without one
    QString picture; // at most 255 characters after the ">"
    bool hasPicture = false;
};

EntryParts readEntryLine(const QString& line);

// Date, blank, text, and ">" with the picture label's path when a file exists
// there; "---", an empty label or a vanished file add nothing.
QString composeEntryLine(const QString& date, const QString& text, const QString& pictureLabel);

// The position of the last line that begins with the date, or -1.
qsizetype findDateLine(const QStringList& lines, const QString& date);

// Month then day, two digits each: calendar order although lines begin with the day.
QString entrySortKey(const QString& line);

// Drops lines of 8 characters or fewer (an entry without text), orders the rest by
// sort key and line without regard to letter case in the user's locale, and cuts
// each to 1024 characters.
QStringList calendarOrder(const QStringList& lines);

} // namespace geburtstage
