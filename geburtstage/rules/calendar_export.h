// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QStringList>

namespace geburtstage {

struct CalendarExport {
    QByteArray text; // the iCalendar file, UTF-8, CR LF as libical writes it
    int events = 0;  // entries written
    int skipped = 0; // lines that are no dated entry, or repeat one already written
    QString failure; // why libical could not be loaded; nothing was made then
};

// Every dated entry of the list as a yearly all-day event; stamp is DTSTAMP (UTC).
// An entry starts in the leap year 2000 so that 29 February is a valid start; it
// then recurs only in leap years, as the panels show it only then.
CalendarExport calendarOf(const QStringList& mainList, const QDateTime& stamp);

// The same events each in a calendar of its own, as a calendar server keeps them:
// one resource per UID.
struct CalendarEvent {
    QByteArray uid;
    QByteArray text;
};
struct CalendarEvents {
    QList<CalendarEvent> events;
    int skipped = 0;
    QString failure;
};
CalendarEvents calendarEventsOf(const QStringList& mainList, const QDateTime& stamp);

// Whether the start of a file is that of an iCalendar file, or of an empty one: only
// such a file may be replaced by an export.
bool isCalendarText(const QByteArray& start);

} // namespace geburtstage
