// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/calendar_export.h"

#include "base/date_text.h"
#include "base/whole_number.h"
#include "rules/day_panels.h"
#include "rules/ical_library.h"

#include <QCryptographicHash>
#include <QDate>
#include <QSet>

#include <functional>

namespace geburtstage {

namespace {

// Fixed, so that an entry's start does not move between exports.
constexpr int startYear = 2000;

// ASCII digits only; QChar::isDigit would also accept those of other scripts.
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The entry's day in the start year; invalid when the line has no such date.
QDate entryDate(const QString& entry) {
    // Fixed columns: in "14.03. Anna" the day is at 0 and 1, the month at 3 and 4. The characters
    // between them are not looked at.
    const WholeNumber day = readWholeNumber(entry.mid(0, 2));
    const WholeNumber month = readWholeNumber(entry.mid(3, 2));
    if (!day.ok || !month.ok)
        return {};
    // Two readable numbers may still name no day: "31.02." gives an invalid QDate here, while
    // "29.02." is valid because 2000 is a leap year.
    return QDate(startYear, month.value, day.value);
}

icaltimetype icalDate(const IcalLibrary& ical, QDate date) {
    // The null date comes with is_date set, so the value is written as a plain DATE without a
    // clock time.
    icaltimetype t = ical.time_null_date();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    return t;
}

// Stable across exports, so calendar programs update the event instead of adding it
// again; a changed date or text is another event.
QByteArray entryUid(QDate date, const QString& rawText) {
    // The key is the padded date plus the raw text, ages included, such as "14.03. Albert Einstein
    // #1879". Any change to this format gives every entry a new UID, and calendars that already
    // hold the events would show them twice.
    const QString key = zweistellig(date.day()) + "." + zweistellig(date.month()) + ". " + rawText;
    return QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex() +
           "@geburtstage";
}

icalproperty* yearlyRule(const IcalLibrary& ical, QDate date) {
    icalrecurrencetype rule;
    // Marks all the BY... arrays as unused; the struct is uninitialised until then. It also leaves
    // the end mark behind the single values set below.
    ical.recurrencetype_clear(&rule);
    rule.freq = ICAL_YEARLY_RECURRENCE;
    if (date.month() == 2 && date.day() == 29) {
        // Spelled out, so that no calendar program moves it to 28 February or 1 March
        // in common years.
        rule.by_month[0] = 2;
        rule.by_month_day[0] = 29;
    }
    return ical.property_new_rrule(rule);
}

// The event owns the properties added to it. The event itself belongs to the caller until it is
// added to a calendar.
icalcomponent* birthdayEvent(const IcalLibrary& ical, QDate date, const QString& summary,
                             const QByteArray& uid, icaltimetype stamp) {
    icalcomponent* event = ical.component_new_vevent();
    ical.component_add_property(event, ical.property_new_uid(uid.constData()));
    ical.component_add_property(event, ical.property_new_dtstamp(stamp));
    ical.component_add_property(event, ical.property_new_dtstart(icalDate(ical, date)));
    // The end of an all-day event is exclusive, hence the following day: 31.12.2000 ends on
    // 01.01.2001.
    ical.component_add_property(event, ical.property_new_dtend(icalDate(ical, date.addDays(1))));
    ical.component_add_property(event, yearlyRule(ical, date));
    // Transparent events do not make the day count as busy.
    ical.component_add_property(event, ical.property_new_transp(ICAL_TRANSP_TRANSPARENT));
    ical.component_add_property(event, ical.property_new_summary(summary.toUtf8().constData()));
    return event;
}

// The raw text as a calendar names it: without ages ("#" with its digits and the
// blanks before it), "|" and control characters as blanks, blanks collapsed.
QString calendarSummary(const QString& rawText) {
    QString result;
    const qsizetype n = rawText.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = rawText[i];
        if (c == QLatin1Char('#')) {
            // Takes back the blanks already written before the "#", including those made from "|":
            // "Anna wird #62!" becomes "Anna wird!".
            while (result.endsWith(QLatin1Char(' ')))
                result.chop(1);
            // Stops on the last digit, since the loop's own ++i steps past it: "x#12y" gives "xy".
            while (i + 1 < n && isDigit(rawText[i + 1]))
                ++i;
        } else if (c == QLatin1Char('|') || c.category() == QChar::Other_Control) {
            result += QLatin1Char(' ');
        } else {
            result += c;
        }
    }
    return result.simplified();
}

icalcomponent* newCalendar(const IcalLibrary& ical) {
    icalcomponent* calendar = ical.component_new_vcalendar();
    ical.component_add_property(calendar, ical.property_new_version("2.0"));
    ical.component_add_property(calendar, ical.property_new_prodid("-//Quendrix//Geburtstage//DE"));
    ical.component_add_property(calendar, ical.property_new_calscale("GREGORIAN"));
    return calendar;
}

// Consumes the calendar: it is freed together with its events, so the caller must not use either
// afterwards.
QByteArray textOf(const IcalLibrary& ical, icalcomponent* calendar) {
    // The _r variant hands over a buffer of its own, which has to go back to libical once it is
    // copied.
    char* text = ical.component_as_ical_string_r(calendar);
    QByteArray result(text);
    ical.memory_free_buffer(text);
    ical.component_free(calendar);
    return result;
}

// Each dated entry once, as an event, handed to take with its UID; gives the lines
// passed over.
int forEachEvent(const IcalLibrary& ical, const QStringList& mainList, const QDateTime& stamp,
                 const std::function<void(const QByteArray&, icalcomponent*)>& take) {
    const icaltimetype icalStamp = ical.time_from_timet_with_zone(stamp.toSecsSinceEpoch(), 0,
                                                                  ical.timezone_get_utc_timezone());
    int skipped = 0;
    QSet<QByteArray> written;
    for (const QString& entry : mainList) {
        const QDate date = entryDate(entry);
        const QString rawText = readPanelEntry(entry).rawText;
        const QString summary = calendarSummary(rawText);
        // A valid date is not enough: "01.01. #2000" has no text left without its age and is
        // skipped too.
        if (!date.isValid() || summary.isEmpty()) {
            ++skipped;
            continue;
        }
        const QByteArray uid = entryUid(date, rawText);
        // The raw text decides, not the summary: two lines that differ only in "#1879" and "#1880"
        // both become events.
        if (written.contains(uid)) {
            ++skipped;
            continue;
        }
        written.insert(uid);
        // Ownership of the event passes to take, which has to add it to a calendar or free it.
        take(uid, birthdayEvent(ical, date, summary, uid, icalStamp));
    }
    return skipped;
}

} // namespace

CalendarExport calendarOf(const QStringList& mainList, const QDateTime& stamp) {
    CalendarExport result;
    const IcalLibrary* library = icalLibrary();
    if (!library) {
        result.failure = icalLibraryLoadError();
        return result;
    }
    const IcalLibrary& ical = *library;
    icalcomponent* calendar = newCalendar(ical);
    result.skipped =
        forEachEvent(ical, mainList, stamp, [&](const QByteArray&, icalcomponent* event) {
            // From here the calendar owns the event, and textOf frees both after the loop.
            ical.component_add_component(calendar, event);
            ++result.events;
        });
    result.text = textOf(ical, calendar);
    return result;
}

CalendarEvents calendarEventsOf(const QStringList& mainList, const QDateTime& stamp) {
    CalendarEvents result;
    const IcalLibrary* library = icalLibrary();
    if (!library) {
        result.failure = icalLibraryLoadError();
        return result;
    }
    const IcalLibrary& ical = *library;
    result.skipped =
        forEachEvent(ical, mainList, stamp, [&](const QByteArray& uid, icalcomponent* event) {
            // A fresh calendar for each event, freed by textOf before the next one is made.
            icalcomponent* calendar = newCalendar(ical);
            ical.component_add_component(calendar, event);
            result.events.append({uid, textOf(ical, calendar)});
        });
    return result;
}

bool isCalendarText(const QByteArray& start) {
    QByteArray text = start;
    // A UTF-8 byte order mark is no white space to trimmed(), so it has to go first.
    if (text.startsWith("\xef\xbb\xbf"))
        text.remove(0, 3);
    text = text.trimmed();
    // 15 is the length of "BEGIN:VCALENDAR"; a shorter start such as "BEGIN:VCAL" does not match.
    // White space alone counts as empty.
    return text.isEmpty() || text.left(15).toUpper() == "BEGIN:VCALENDAR";
}

} // namespace geburtstage
