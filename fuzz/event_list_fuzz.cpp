// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Geburtstage.ini": bytes, code page, lines, reading, saving and reading again
// give the same list; the day layout for a date taken from the input and the
// check browser's reading of every line keep to their bounds; the list's calendar
// reads back with libical, one event per entry written; an import keeps the
// file's lines and shows every name it takes.
#include "fuzz_home.h"
#include "merge_check.h"

#include "base/line_file.h"
#include "rules/calendar_export.h"
#include "rules/check_line.h"
#include "rules/day_panels.h"
#include "rules/event_list.h"

#include <QSet>

#include <libical/ical.h>

using namespace geburtstage;

namespace {

// The countdown's text has its columns only for the years 1000 to 9999; a moment
// outside them is written shorter and does not read back.
bool sameList(const EventList& a, const EventList& b) {
    const int year = decodeDate(a.CountdownZeit).year;
    const bool countdownKept =
        year < 1000 || (a.CountdownZeit == b.CountdownZeit && a.CountdownText == b.CountdownText);
    return a.Song1 == b.Song1 && a.Song2 == b.Song2 && a.DelKey1 == b.DelKey1 &&
           a.DelKey2 == b.DelKey2 && countdownKept && a.mainList == b.mainList;
}

// Any day from 01.01.0001 to 31.12.9999, at a time of day, from the input's end.
DateTimeValue fuzzedDate(const QByteArray& bytes) {
    quint32 seed = 0;
    for (qsizetype i = std::max<qsizetype>(0, bytes.size() - 4); i < bytes.size(); ++i)
        seed = seed << 8 | uchar(bytes[i]);
    const DateTimeValue first = *encodeDate(1, 1, 1);
    const DateTimeValue last = *encodeDate(9999, 12, 31);
    return first + seed % quint32(last - first + 1) + (seed >> 24) / 256.0;
}

void checkLayout(const EventList& list, DateTimeValue today) {
    const DayLayout layout = layoutDay(list.mainList, today, {fuzzHome(), fuzzHome()});
    require(layout.windowWidth == narrowWindowWidth || layout.windowWidth == wideWindowWidth,
            "window width");
    require(layout.matchCount >= 0 && layout.matchCount <= list.mainList.size(), "match count");
    QSet<int> usedSlots;
    int visible = 0;
    for (const PanelContent& panel : layout.panels) {
        if (!panel.visible)
            continue;
        ++visible;
        require(panel.slot >= 1 && panel.slot <= 6, "slot range");
        require(panel.text.size() <= 255, "panel text length");
        usedSlots.insert(panel.slot);
    }
    require(usedSlots.size() == visible, "two panels in one slot");
    require(visible <= layout.matchCount, "more panels than entries shown");
    const CalendarDate date = decodeDate(today);
    for (const TodayEntry& entry : layout.today)
        require(entry.day == date.day && entry.month == date.month, "today's entry of another day");
}

void checkBrowser(const QStringList& lines, DateTimeValue today) {
    const CalendarDate date = decodeDate(today);
    for (const QString& line : lines) {
        const CheckLine read = readCheckLine(line, date);
        const bool key =
            line.startsWith("Song") || line.startsWith("DelKey") || line.startsWith("Countdown=");
        require(key == (read.kind != CheckLineKind::Entry), "line kind");
        require(read.hint.size() <= 255 && read.picture.size() <= 255, "value length");
        if (read.hasPicture)
            require(line.contains('>'), "a picture without \">\"");
    }
}

void checkCalendar(const EventList& list) {
    const CalendarExport calendar = calendarOf(list.mainList, QDateTime::fromSecsSinceEpoch(0));
    require(calendar.events + calendar.skipped == list.mainList.size(), "lines lost in export");
    icalcomponent* root = icalparser_parse_string(calendar.text.constData());
    require(root != nullptr, "calendar does not parse");
    require(icalcomponent_count_components(root, ICAL_VEVENT_COMPONENT) == calendar.events,
            "events written and read differ");
    icalcomponent_free(root);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const QStringList lines = decodeLines(bytes);
    EventList first;
    readEventLines(first, lines);
    EventList second;
    second.CountdownZeit = first.CountdownZeit;
    readEventLines(second, decodeLines(encodeLines(eventFileLines(first))));
    require(sameList(first, second), "list changes when saved and read again");

    const QString file = writeFuzzFile("Geburtstage.ini", bytes);
    EventList loaded;
    ladeini(loaded, file, fuzzHome());
    require(loaded.mainList == first.mainList, "the file reads as its bytes");
    require(saveini(first, file).isEmpty(), "saving failed");
    EventList reloaded;
    reloaded.CountdownZeit = first.CountdownZeit;
    readEventLines(reloaded, *readLineFile(file));
    require(sameList(first, reloaded), "the saved file reads back otherwise");

    const DateTimeValue today = fuzzedDate(bytes);
    checkLayout(first, today);
    checkBrowser(lines, today);
    checkCalendar(first);
    checkDayLineMerge(lines, {"14.03. Anna Schmidt #1990", "29.02. Schalttag", "14.03. Otto",
                              "31.12. Silvester"});
    return 0;
}
