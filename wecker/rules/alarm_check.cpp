// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/alarm_check.h"

#include "base/date_text.h"

namespace wecker {

// Decides which alarms are due at a given time. alarmMoment turns the clock into weekday and
// shifted time, matchingEntries compares that with the table, and MinuteCheck lets the comparison
// through once per minute.
AlarmMoment alarmMoment(DateTimeValue now, int hourOffset) {
    const ClockTime time = decodeTime(now);
    AlarmMoment moment;
    // dayOfWeek counts from Sunday; the table's columns start on Monday.
    moment.weekday = (dayOfWeek(now) + 5) % 7 + 1;
    moment.hour = offsetstunde(time.hour, hourOffset);
    moment.minute = time.minute;
    moment.second = time.second;
    return moment;
}

QString clockText(int hour, int minute, int second) {
    return zweistellig(hour) + ":" + zweistellig(minute) + ":" + zweistellig(second);
}

QList<AlarmEntry> matchingEntries(const AlarmTable& table, const AlarmMoment& moment) {
    QList<AlarmEntry> matching;
    for (const AlarmEntry& entry : table.entries) {
        // Weekdays run from 1 to 7 but the day flags from 0 to 6, hence the - 1.
        if (entry.canRing() && entry.days[moment.weekday - 1] &&
            entry.timeCode() == moment.minuteCode())
            matching.append(entry);
    }
    return matching;
}

QList<AlarmEntry> MinuteCheck::due(const AlarmTable& table, const AlarmMoment& moment) {
    // An empty lastChecked equals no number, so the first call after a reset gets through.
    if (moment.minuteCode() == lastChecked)
        return {};
    lastChecked = moment.minuteCode();
    return matchingEntries(table, moment);
}

} // namespace wecker
