// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/vcard_date.h"

#include "base/datetime_value.h"

#include <QDateTime>

namespace geburtstage {

namespace {

// Where the parts of a date form stand; "D" in the shape is a digit.
struct DateShape {
    const char* shape;
    int year; // -1 without a year
    int month;
    int day;
};

// The shapes are 8, 10, 6 and 7 characters long, so a text fits at most one of them and their
// order does not matter. The positions count into the shape: in "--03-14" the month stands at 2
// and the day at 5.
constexpr DateShape dateShapes[] = {
    {"DDDDDDDD", 0, 4, 6},
    {"DDDD-DD-DD", 0, 5, 8},
    {"--DDDD", -1, 2, 4},
    {"--DD-DD", -1, 2, 5},
};

// Stands in for an unknown year in the check of the day, so that 29.02. passes without a year.
constexpr int anyLeapYear = 2000;
// The limit itself counts as a placeholder: 1900 is dropped, 1901 is kept.
constexpr int lastPlaceholderYear = 1900;

// Only ASCII digits; QChar::isDigit would also take the digits of other scripts.
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool hasShape(QStringView text, const char* shape) {
    // Equal lengths keep the index below inside both the text and the shape.
    if (text.size() != qsizetype(qstrlen(shape)))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (shape[i] == 'D' ? !isDigit(text[i]) : text[i] != QLatin1Char(shape[i]))
            return false;
    }
    return true;
}

// Callers check for digits first: toInt gives 0 for other text, which could not be told from a
// real 0.
int number(QStringView text, qsizetype start, qsizetype length) {
    return text.mid(start, length).toInt();
}

// Two digits at the position, -1 when there are none.
int twoDigits(QStringView text, qsizetype at) {
    if (at + 2 > text.size() || !isDigit(text[at]) || !isDigit(text[at + 1]))
        return -1;
    return number(text, at, 2);
}

// A time of day as vCards write it, "hh[:]mm[[:]ss][.fff]" then optionally "Z" or
// "+hh[[:]mm]" / "-hh[[:]mm]".
struct TimePart {
    QTime time;
    std::optional<int> offsetSeconds; // none: a floating local time
};

std::optional<TimePart> readTimePart(QStringView text) {
    qsizetype at = 0;
    int fields[3] = {0, 0, 0};
    int read = 0;
    while (read < 3) {
        // A colon is skipped only between two fields, so "2300" and "23:00" both give 23 and 0,
        // while ":23" gives nothing.
        if (read > 0 && at < text.size() && text[at] == QLatin1Char(':'))
            ++at;
        const int field = twoDigits(text, at);
        if (field < 0)
            break;
        fields[read++] = field;
        at += 2;
    }
    if (read == 0)
        return std::nullopt;
    // A fraction of a second is passed over, not kept: the date needs no finer time.
    if (at < text.size() && (text[at] == QLatin1Char('.') || text[at] == QLatin1Char(','))) {
        ++at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
    }
    // Fields that were not written stay 0; QTime is invalid for an hour of 24 or a second of 60,
    // and the whole value then fails.
    TimePart part{QTime(fields[0], fields[1], fields[2]), std::nullopt};
    if (!part.time.isValid())
        return std::nullopt;
    if (at == text.size())
        return part;
    const QStringView zone = text.mid(at);
    if (zone.compare(QLatin1String("Z"), Qt::CaseInsensitive) == 0) {
        part.offsetSeconds = 0;
        return part;
    }
    const int hours = twoDigits(zone, 1);
    // Text is left at this point, so zone[0] exists.
    if ((zone[0] != QLatin1Char('+') && zone[0] != QLatin1Char('-')) || hours < 0 || hours > 14)
        return std::nullopt;
    // The minutes of "+0530" stand at 3, those of "+05:30" at 4.
    qsizetype minutesAt = 3;
    if (minutesAt < zone.size() && zone[minutesAt] == QLatin1Char(':'))
        ++minutesAt;
    const int minutes = minutesAt < zone.size() ? twoDigits(zone, minutesAt) : 0;
    // The minutes must end the text: "+0100x" is refused.
    if (minutes < 0 || minutes > 59 || (minutesAt < zone.size() && minutesAt + 2 != zone.size()))
        return std::nullopt;
    const int sign = zone[0] == QLatin1Char('-') ? -1 : 1;
    // The sign holds for hours and minutes alike: "-0130" gives -(3600 + 1800) = -5400.
    part.offsetSeconds = sign * (hours * 3600 + minutes * 60);
    return part;
}

} // namespace

std::optional<VCardDate> readVCardDate(const QString& value, const QByteArray& omittedYear,
                                       const VCardMoment& now) {
    const qsizetype timeStart = value.indexOf(QLatin1Char('T'), 0, Qt::CaseInsensitive);
    const QStringView date = QStringView(value).left(timeStart < 0 ? value.size() : timeStart);
    std::optional<TimePart> time;
    if (timeStart >= 0) {
        // A time that cannot be read rejects the date too, even where the time would not have been
        // used.
        time = readTimePart(QStringView(value).mid(timeStart + 1));
        if (!time)
            return std::nullopt;
    }

    for (const DateShape& shape : dateShapes) {
        if (!hasShape(date, shape.shape))
            continue;
        VCardDate read;
        read.month = number(date, shape.month, 2);
        read.day = number(date, shape.day, 2);
        if (shape.year >= 0)
            read.year = number(date, shape.year, 4);
        // The month is checked before daysInMonth is asked about it. A written year 0000 is
        // treated like a missing one.
        if (read.month < 1 || read.month > 12 || read.day < 1 ||
            read.day > daysInMonth(read.year == 0 ? anyLeapYear : read.year, read.month))
            return std::nullopt;
        // This comes before the year is judged, since the shift can change it: 1999-12-31T23:30Z
        // is 01.01.2000 in Berlin.
        if (read.year > 0 && time && time->offsetSeconds) {
            const QDateTime moment(QDate(read.year, read.month, read.day), time->time,
                                   QTimeZone(*time->offsetSeconds));
            const QDate local = moment.toTimeZone(now.zone).date();
            read = {local.day(), local.month(), local.year()};
        }
        bool omittedKnown = false;
        // toInt must run before omittedKnown is read; without that flag, text that is no number
        // would count as year 0.
        if ((read.year == omittedYear.trimmed().toInt(&omittedKnown) && omittedKnown) ||
            read.year <= lastPlaceholderYear || read.year > now.today.year())
            read.year = 0;
        return read;
    }
    return std::nullopt;
}

} // namespace geburtstage
