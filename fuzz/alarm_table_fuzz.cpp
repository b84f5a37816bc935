// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Weckzeit.ini" with a moment taken from the input: the table keeps its room
// and field lengths, the clock stays in range, and exactly the entries set for
// the moment are due, once per minute.
#include "fuzz_home.h"

#include "base/line_file.h"
#include "base/whole_number.h"
#include "rules/alarm_check.h"
#include "rules/alarm_table.h"

using namespace wecker;

namespace {

DateTimeValue fuzzedMoment(const QByteArray& bytes) {
    quint32 seed = 0;
    // The last four bytes, or fewer in a short input, form one big-endian number; an empty input
    // leaves 0. A seed of 90000 gives 1 day and 3600 seconds, so the result is 2 plus 1/24, one
    // o'clock in the morning.
    for (qsizetype i = std::max<qsizetype>(0, bytes.size() - 4); i < bytes.size(); ++i)
        seed = seed << 8 | uchar(bytes[i]);
    // Days of 1900 to about 2080, to the second.
    return 1 + seed / 86400 % 65536 + (seed % 86400) / 86400.0;
}

// A model of which lines the table takes: both numbers must read as whole numbers, whatever their
// range. The first line is passed over, as it is no entry.
qsizetype acceptedLines(const QStringList& lines) {
    qsizetype count = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // The CR goes before the cut, so it neither counts towards the length nor shifts a column.
        // In "1234567 07:30" the two reads give "07" and "30".
        const QString line = QString(lines[i]).remove('\r').left(maxLineLength);
        if (readWholeNumber(line.mid(8, 2)).ok && readWholeNumber(line.mid(11, 2)).ok)
            ++count;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const QStringList lines = decodeLines(bytes);
    const AlarmTable table = ladeweckzeit(lines);
    // Accepted lines beyond the table's room are dropped.
    require(table.entries.size() == std::min<qsizetype>(acceptedLines(lines), maxAlarmEntries),
            "accepted lines");
    require(table.hourOffset >= -99 && table.hourOffset <= 99, "hour offset");
    for (const AlarmEntry& entry : table.entries) {
        require(entry.message.size() <= maxFieldLength && entry.sound.size() <= maxFieldLength,
                "field length");
        require(!entry.message.contains('\r') && !entry.sound.contains('\r'), "stray CR kept");
    }

    const AlarmMoment moment = alarmMoment(fuzzedMoment(bytes), table.hourOffset);
    require(moment.weekday >= 1 && moment.weekday <= 7, "weekday");
    require(moment.minute >= 0 && moment.minute <= 59 && moment.second >= 0 && moment.second <= 59,
            "minute and second");
    // For an offset of more than a day the hour's range is left open.
    if (table.hourOffset >= -24 && table.hourOffset <= 24)
        require(moment.hour >= 0 && moment.hour <= 23, "hour after the offset");

    qsizetype due = 0;
    for (const AlarmEntry& entry : table.entries) {
        // The entry's range counts as well as the match, so an entry for hour 30 is not due even
        // if a large offset gives that hour. Weekdays 1 to 7 index the days 0 to 6.
        due += entry.hour >= 0 && entry.hour <= 23 && entry.minute >= 0 && entry.minute <= 59 &&
               entry.days[moment.weekday - 1] && entry.hour == moment.hour &&
               entry.minute == moment.minute;
    }
    MinuteCheck check;
    // The same object is asked twice for one minute: the first answer uses the minute up, and
    // reset makes it available again.
    require(check.due(table, moment).size() == due, "entries due");
    require(check.due(table, moment).isEmpty(), "a minute rings twice");
    check.reset();
    require(check.due(table, moment).size() == due, "entries due after reading again");
    return 0;
}
