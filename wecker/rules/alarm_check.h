// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/datetime_value.h"
#include "rules/alarm_table.h"

#include <QList>
#include <QString>

#include <optional>

namespace wecker {

// The clock as the alarm clock sees it: system date, weekday, minute and second,
// with the hour shifted by the table's offset (the date never shifts with it).
struct AlarmMoment {
    // 1 Monday to 7 Sunday.
    int weekday = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    int minuteCode() const { return hour * 100 + minute; }
};

AlarmMoment alarmMoment(DateTimeValue now, int hourOffset);

// "hh:mm:ss", each part with at least two digits.
QString clockText(int hour, int minute, int second);

// The entries set for the weekday whose time code is the moment's minute, in
// table order.
QList<AlarmEntry> matchingEntries(const AlarmTable& table, const AlarmMoment& moment);

// Checks each minute once: the first call within a minute gives its matching
// entries, later calls in the same minute give none until the table is read again.
class MinuteCheck {
public:
    QList<AlarmEntry> due(const AlarmTable& table, const AlarmMoment& moment);
    // After every read of the table, so the current minute counts as unchecked.
    void reset() { lastChecked.reset(); }
    // The time code of the minute checked last; none since the last reset.
    std::optional<int> lastCheckedMinute() const { return lastChecked; }

private:
    std::optional<int> lastChecked;
};

} // namespace wecker
