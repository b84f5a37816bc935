// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace geburtstage {

// A birthday or anniversary as a vCard gives it; year 0 when it is unknown.
struct VCardDate {
    int day = 0;
    int month = 0;
    int year = 0;
};

// What reading a date needs of the moment it is read: today, since a later year is
// no birthday yet, and the local time zone, for dates written in another one.
struct VCardMoment {
    QDate today;
    QTimeZone zone;
};

// "19800314", "1980-03-14", "--0314" or "--03-14", each optionally followed by a
// time part ("T000000", "T23:00:00Z", "T230000-0100"). A time with a zone is the
// moment it names, and the date is its date in the local zone (an exporter that
// stores local midnight in UTC writes the day before); without a zone, or without
// a year, the day is taken as written. A year that is a placeholder rather than a
// year of birth is unknown: the year equal to omittedYear (Apple's
// X-APPLE-OMIT-YEAR), any year up to 1900 (0000, 1604 and 1900 are written for "no
// year"; years below 100 would read as two-digit years) and any year after today's.
// Nothing for other forms and for days that are no real date (29.02. counts only in
// leap years or without a year).
std::optional<VCardDate> readVCardDate(const QString& value, const QByteArray& omittedYear,
                                       const VCardMoment& now);

} // namespace geburtstage
