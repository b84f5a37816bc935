// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/datetime_value.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace geburtstage {

// The program-wide state that "Geburtstage.ini" holds: the key values and the
// main list of entry lines in file order.
struct EventList {
    QString Song1;
    QString Song2;
    QString DelKey1;
    QString DelKey2;
    DateTimeValue CountdownZeit = 0;
    QString CountdownText;
    QStringList mainList;
};

// Applies the lines of a list file to the state, after emptying everything but
// CountdownZeit (a file without a readable countdown line keeps it). Gives the
// countdown's text when a countdown line was taken, for the countdown labels' hints.
std::optional<QString> readEventLines(EventList& list, const QStringList& lines);

// Keeps an own-song path of 5 or more characters when the file exists, else looks
// for its file name in the data folder; empty when it is found nowhere.
QString resolveSongPath(const QString& song, const QString& datenPfad);

// Loads the list file; a missing or unreadable file gives an empty list. Gives what
// readEventLines gives.
std::optional<QString> ladeini(EventList& list, const QString& iniDatei, const QString& datenPfad);

// The file's lines: the five key lines, then the main list.
QStringList eventFileLines(const EventList& list);

// Replaces the list file as a whole. Returns the system's error text on failure
// (the old file then stays whole), an empty text on success.
QString saveini(const EventList& list, const QString& iniDatei);

} // namespace geburtstage
