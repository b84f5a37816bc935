// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/calendar_export.h"

#include <QSet>
#include <gtest/gtest.h>

#include <libical/ical.h>

#include <memory>
#include <vector>

namespace geburtstage {
namespace {

// Exports small lists and reads the result back with libical, so that the checks see what a
// calendar program would see. eventsOf parses an export into plain values, and summariesOf and
// uidOf reduce these to the one field a test compares. A few checks look at the raw bytes instead,
// where the exact line matters. The fixed moment is in UTC, so the results do not depend on the
// machine's clock or time zone.
const QDateTime stamp(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC);

// The texts are copies, because eventsOf frees the parsed tree they come from before it returns.
struct ParsedEvent {
    QString summary;
    QByteArray uid;
    icaltimetype start;
    icaltimetype end;
    icaltimetype dtstamp;
    icalrecurrencetype rule;
    icalproperty_transp transp;
};

// Freeing the root also frees the events and properties below it, so no other component needs an
// owner.
struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

Component parsed(const CalendarExport& calendar) {
    return Component(icalparser_parse_string(calendar.text.constData()));
}

std::vector<ParsedEvent> eventsOf(const CalendarExport& calendar) {
    const Component root = parsed(calendar);
    std::vector<ParsedEvent> events;
    // An export that cannot be parsed gives no events, which the tests notice by the size they
    // assert.
    if (!root)
        return events;
    // libical keeps the position of this walk inside root. The property lookups below work on e
    // and therefore do not disturb it.
    for (icalcomponent* e = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT)) {
        icalproperty* rrule = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY);
        icalproperty* transp = icalcomponent_get_first_property(e, ICAL_TRANSP_PROPERTY);
        icalproperty* dtstamp = icalcomponent_get_first_property(e, ICAL_DTSTAMP_PROPERTY);
        // The getters below need a property that exists. An event without one is reported and left
        // out, instead of passing null on to libical.
        if (!rrule || !transp || !dtstamp) {
            ADD_FAILURE() << "an event lacks RRULE, TRANSP or DTSTAMP";
            continue;
        }
        events.push_back({QString::fromUtf8(icalcomponent_get_summary(e)), icalcomponent_get_uid(e),
                          icalcomponent_get_dtstart(e), icalcomponent_get_dtend(e),
                          icalproperty_get_dtstamp(dtstamp), icalproperty_get_rrule(rrule),
                          icalproperty_get_transp(transp)});
    }
    return events;
}

QStringList summariesOf(const QStringList& list) {
    QStringList summaries;
    for (const ParsedEvent& e : eventsOf(calendarOf(list, stamp)))
        summaries.append(e.summary);
    return summaries;
}

// Empty unless the line gives exactly one event.
QByteArray uidOf(const QString& line) {
    const auto events = eventsOf(calendarOf({line}, stamp));
    return events.size() == 1 ? events[0].uid : QByteArray();
}

TEST(CalendarOf, WritesEachDatedEntryAsAYearlyAllDayEvent) {
    // Three lines become events and five are skipped: "xx.yy." has no numbers, "31.02." is no day,
    // "Keine Zeile" has no date columns, and "05.05." and "01.01. #2000" have no text to show.
    const QStringList list = {"14.03. Albert Einstein #1879 / Georg Philipp Telemann #1681",
                              "xx.yy. Kein Datum",
                              "31.02. Gibt es nicht",
                              "27.01. Wolfgang Amadeus Mozart #1756>noten.jpg",
                              "Keine Zeile",
                              "05.05.",
                              "01.01. #2000",
                              "31.12. Silvester"};
    const CalendarExport calendar = calendarOf(list, stamp);
    EXPECT_EQ(calendar.events, 3);
    EXPECT_EQ(calendar.skipped, 5);
    EXPECT_TRUE(calendar.text.startsWith("BEGIN:VCALENDAR\r\n"));
    // The line ends on both sides make sure that the whole line matches, not just a part of a
    // longer one.
    EXPECT_TRUE(calendar.text.contains("\r\nVERSION:2.0\r\n"));
    EXPECT_TRUE(calendar.text.contains("\r\nPRODID:-//Quendrix//Geburtstage//DE\r\n"));
    EXPECT_TRUE(calendar.text.contains("\r\nCALSCALE:GREGORIAN\r\n"));
    EXPECT_TRUE(calendar.text.contains("\r\nDTSTART;VALUE=DATE:20000314\r\n"));
    EXPECT_TRUE(calendar.text.contains("\r\nRRULE:FREQ=YEARLY\r\n"));

    const auto events = eventsOf(calendar);
    // Has to stop the test on failure, because the loop below uses the same index for the three
    // expected rows.
    ASSERT_EQ(events.size(), 3u);
    struct Expected {
        QString summary;
        int month, day, endYear, endMonth, endDay;
    };
    // The events keep the order of the list, not that of the calendar. The last row shows an end
    // that falls into the next year.
    const Expected expected[] = {{"Albert Einstein / Georg Philipp Telemann", 3, 14, 2000, 3, 15},
                                 {"Wolfgang Amadeus Mozart", 1, 27, 2000, 1, 28},
                                 {"Silvester", 12, 31, 2001, 1, 1}};
    for (size_t i = 0; i < events.size(); ++i) {
        const ParsedEvent& e = events[i];
        const Expected& x = expected[i];
        EXPECT_EQ(e.summary, x.summary);
        EXPECT_TRUE(e.start.is_date);
        EXPECT_EQ(e.start.year, 2000);
        EXPECT_EQ(e.start.month, x.month);
        EXPECT_EQ(e.start.day, x.day);
        EXPECT_TRUE(e.end.is_date);
        EXPECT_EQ(e.end.year, x.endYear);
        EXPECT_EQ(e.end.month, x.endMonth);
        EXPECT_EQ(e.end.day, x.endDay);
        EXPECT_EQ(e.rule.freq, ICAL_YEARLY_RECURRENCE);
        // This value marks an unused array: an ordinary day needs no BYMONTH, only the leap day
        // does.
        EXPECT_EQ(e.rule.by_month[0], ICAL_RECURRENCE_ARRAY_MAX);
        EXPECT_EQ(e.transp, ICAL_TRANSP_TRANSPARENT);
        EXPECT_TRUE(icaltime_is_utc(e.dtstamp));
        EXPECT_EQ(icaltime_as_timet(e.dtstamp), stamp.toSecsSinceEpoch());
    }
}

TEST(CalendarOf, LeapDayRecursOnlyInLeapYears) {
    const auto events = eventsOf(calendarOf({"29.02. Gioachino Rossini #1792"}, stamp));
    ASSERT_EQ(events.size(), 1u);
    const ParsedEvent& e = events[0];
    EXPECT_EQ(e.rule.by_month[0], 2);
    EXPECT_EQ(e.rule.by_month_day[0], 29);

    // Lets libical work out the dates from rule and start, so the test covers what the rule means
    // and not just its fields.
    icalrecur_iterator* it = icalrecur_iterator_new(e.rule, e.start);
    ASSERT_NE(it, nullptr);
    std::vector<int> years;
    // The rule has no end, so the year limit is what stops the loop.
    for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t) && t.year <= 2012;
         t = icalrecur_iterator_next(it)) {
        // Month and day in one number: 2 * 100 + 29 = 229.
        EXPECT_EQ(t.month * 100 + t.day, 229);
        // The first date is the start itself in 2000; only the repeats after it are collected.
        if (t.year > 2000)
            years.push_back(t.year);
    }
    icalrecur_iterator_free(it);
    EXPECT_EQ(years, (std::vector<int>{2004, 2008, 2012}));
}

TEST(CalendarOf, UidsStayAcrossExportsAndFollowDateAndText) {
    // The third line repeats the first, hence three events and one skipped line.
    const QStringList list = {"14.03. Albert Einstein #1879", "21.03. Johann Sebastian Bach #1685",
                              "14.03. Albert Einstein #1879", "01.01. Neujahr"};
    const CalendarExport first = calendarOf(list, stamp);
    // A later stamp changes DTSTAMP, which must not reach the UID.
    const CalendarExport second = calendarOf(list, stamp.addDays(30));
    EXPECT_EQ(first.events, 3);
    EXPECT_EQ(first.skipped, 1);
    QSet<QByteArray> uids;
    const auto firstEvents = eventsOf(first);
    const auto secondEvents = eventsOf(second);
    ASSERT_EQ(firstEvents.size(), 3u);
    ASSERT_EQ(secondEvents.size(), 3u);
    for (size_t i = 0; i < firstEvents.size(); ++i) {
        EXPECT_EQ(firstEvents[i].uid, secondEvents[i].uid);
        EXPECT_TRUE(firstEvents[i].uid.endsWith("@geburtstage"));
        uids.insert(firstEvents[i].uid);
    }
    // A set drops duplicates, so three entries mean three different UIDs.
    EXPECT_EQ(uids.size(), 3);

    const QByteArray einstein = firstEvents[0].uid;
    // The picture path is not part of the raw text and may change freely; the birth year and the
    // day may not.
    EXPECT_EQ(uidOf("14.03. Albert Einstein #1879>einstein.jpg"), einstein);
    EXPECT_NE(uidOf("14.03. Albert Einstein #1880"), einstein);
    EXPECT_NE(uidOf("15.03. Albert Einstein #1879"), einstein);
}

TEST(CalendarOf, SummaryIsThePanelTextWithoutAges) {
    struct SummaryCase {
        QString line;
        QString summary; // empty: no event
    };
    // In "# 12 |" the blank ends the age at once, so the 12 stays as text. Of the 300 letters 248
    // remain, which together with the seven characters of "10.10. " make 255. Semicolon, comma and
    // backslash are escaped in iCalendar text and must come back unchanged.
    const SummaryCase cases[] = {
        {"04.01. Jacob Grimm #1785 / Isaac Newton #1643", "Jacob Grimm / Isaac Newton"},
        {"01.05. Tag der Arbeit", "Tag der Arbeit"},
        {"10.10. Anna wird #62!", "Anna wird!"},
        {"10.10. Anna|Bert  |  Carl", "Anna Bert Carl"},
        {"10.10. Ende #", "Ende"},
        {"10.10. x#12y", "xy"},
        {"10.10. Bild>a|b #12.jpg", "Bild"},
        {"10.10.>bild.jpg", ""},
        {"10.10. # 12 |", "12"},
        {"10.10. Tab\tund\x01Steuerzeichen", "Tab und Steuerzeichen"},
        {"10.10. #1900 | ", ""},
        {"10.10. Eintrag; mit, Zeichen\\n", "Eintrag; mit, Zeichen\\n"},
        {"10.10. " + QString(300, 'z'), QString(248, 'z')},
        {" 1. 2. Mit Blanks", "Mit Blanks"},
        {"00.01. Tag null", ""},
        {"13.13. Monat dreizehn", ""},
    };
    for (const SummaryCase& c : cases) {
        // No summary means no event at all, so an empty list is expected and not a list with one
        // empty text.
        const QStringList expected = c.summary.isEmpty() ? QStringList() : QStringList{c.summary};
        EXPECT_EQ(summariesOf({c.line}), expected) << c.line.toStdString();
    }
}

TEST(CalendarOf, NonAsciiTextSurvivesAsUtf8) {
    const QString kaestner = "23.02. Georg Friedrich Händel #1685 / Erich Kästner #1899";
    // Long enough that libical folds its line several times between multi-byte characters.
    const QString folded = "24.02. " + QString(120, QChar(0xE4)) + "ö";
    const CalendarExport calendar = calendarOf({kaestner, folded}, stamp);
    // The bytes C3 A4 are "ä" in UTF-8. This summary is short enough to stay on one line, so
    // folding cannot split the name.
    EXPECT_TRUE(calendar.text.contains("Erich K\xC3\xA4stner"));
    // mid(7) drops the date columns "24.02. ".
    EXPECT_EQ(summariesOf({kaestner, folded}),
              (QStringList{"Georg Friedrich Händel / Erich Kästner", folded.mid(7)}));
}

TEST(IsCalendarText, OnlyACalendarOrNothingMayBeReplaced) {
    // "BEGIN:VCARD" shares its first letters with a calendar and must still be refused, as must a
    // list file and a start that breaks off early.
    const struct {
        QByteArray start;
        bool calendar;
    } cases[] = {
        {"BEGIN:VCALENDAR\r\nVERSION:2.0\r\n", true},
        {"\xef\xbb\xbf\r\nbegin:vcalendar\r\n", true},
        {"", true},
        {" \r\n", true},
        {"BEGIN:VCARD\r\nVERSION:3.0\r\n", false},
        {"Song1=\r\n14.03. Anna\r\n", false},
        {"BEGIN:VCAL", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isCalendarText(c.start), c.calendar) << c.start.constData();
}

} // namespace
} // namespace geburtstage
