// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QUrl>

namespace geburtstage {

// What this program put into one calendar on a server: per UID the ETag the server
// gave and a fingerprint of the event as sent. Only events named here are ever
// changed or deleted, so events others put into the calendar stay untouched.
struct PublishedEvent {
    QByteArray etag;
    QByteArray fingerprint;
};
using PublishedEvents = QMap<QByteArray, PublishedEvent>;

// The file of a calendar, in the data folder: one per address.
QString publishedEventsFile(const QString& dataFolder, const QUrl& calendar);

// An unreadable or missing file is an empty record; the lines are "UID ETAG PRINT".
PublishedEvents readPublishedEvents(const QString& file);
// Written whole through a new file; gives the system's text when that failed.
QString writePublishedEvents(const QString& file, const PublishedEvents& events);

// The event's text without its time stamp, which changes with every export.
QByteArray eventFingerprint(const QByteArray& eventText);
// Whether an event as a server gives it back says what this program's text says.
bool sameEvent(const QByteArray& storedText, const QByteArray& eventText);

} // namespace geburtstage
