// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/alarm_check.h"

#include "base/clock.h"

#include <gtest/gtest.h>

namespace wecker {
namespace {

// 2 December 2024 is a Monday.
constexpr int mondayDay = 2;

TEST(AlarmMoment, ShiftsTheHourButNeverTheWeekday) {
    // Monday 23:30 with offset 2 gives hour 25 - 24 = 1 and stays Monday; 0:15 with offset -1
    // gives -1 + 24 = 23. The third row is a Sunday, which must come out as 7 and not as 0 or 1.
    const struct {
        int day, hour, minute, offset;
        int weekday, shiftedHour;
    } cases[] = {
        {mondayDay, 23, 30, 2, 1, 1},
        {mondayDay, 0, 15, -1, 1, 23},
        {mondayDay + 6, 12, 0, 0, 7, 12},
        {mondayDay + 4, 9, 5, 0, 5, 9},
    };
    for (const auto& c : cases) {
        const AlarmMoment moment =
            alarmMoment(makeDateTime(2024, 12, c.day, c.hour, c.minute, 7), c.offset);
        EXPECT_EQ(moment.weekday, c.weekday);
        EXPECT_EQ(moment.hour, c.shiftedHour);
        EXPECT_EQ(moment.minute, c.minute);
        EXPECT_EQ(moment.second, 7);
    }
}

TEST(ClockText, HasTwoDigitParts) {
    EXPECT_EQ(clockText(7, 5, 9), "07:05:09");
    EXPECT_EQ(clockText(23, 15, 7), "23:15:07");
}

TEST(MatchingEntries, WeekdayAndMinuteMustBothFit) {
    // The first line is the header. The other lines differ from the wanted alarm in weekday, in
    // minute or in an hour that does not exist, and the last one shows that two alarms may share a
    // minute.
    const AlarmTable table = ladeweckzeit({
        "h+2",
        "1000000 01:30 Montag",
        "0100000 01:30 Dienstag",
        "1000000 01:31 Spaeter",
        "1111111 24:00 Nie",
        "1000000 01:30 Auch Montag",
    });
    // 23:30 shifted by 2 is 01:30, so the time code is 130, still on Monday.
    const AlarmMoment moment = alarmMoment(makeDateTime(2024, 12, mondayDay, 23, 30), 2);
    const QList<AlarmEntry> matching = matchingEntries(table, moment);
    // Must be an ASSERT, because the lines below index into the list.
    ASSERT_EQ(matching.size(), 2);
    EXPECT_EQ(matching[0].message, "Montag");
    EXPECT_EQ(matching[1].message, "Auch Montag");
}

TEST(MinuteCheck, GivesEachMinuteOnceUntilReset) {
    const AlarmTable table = ladeweckzeit({"", "1111111 09:00 Kaffee"});
    MinuteCheck check;
    EXPECT_EQ(check.lastCheckedMinute(), std::nullopt);
    // From second 40, adding 10 or 15 seconds stays within 09:00, and a whole minute leads to
    // 09:01:40. Times count in days, hence the division by 86400.
    const DateTimeValue nine = makeDateTime(2024, 12, mondayDay, 9, 0, 40);
    EXPECT_EQ(check.due(table, alarmMoment(nine, 0)).size(), 1);
    EXPECT_EQ(check.lastCheckedMinute(), 900);
    EXPECT_TRUE(check.due(table, alarmMoment(nine + 10.0 / 86400, 0)).isEmpty());
    check.reset();
    EXPECT_EQ(check.lastCheckedMinute(), std::nullopt);
    EXPECT_EQ(check.due(table, alarmMoment(nine + 15.0 / 86400, 0)).size(), 1);
    EXPECT_TRUE(check.due(table, alarmMoment(nine + oneMinute, 0)).isEmpty());
    // The minute is recorded although no entry matched it.
    EXPECT_EQ(check.lastCheckedMinute(), 901);
}

} // namespace
} // namespace wecker
