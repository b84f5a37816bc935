// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/alarm_table.h"

#include <gtest/gtest.h>

namespace wecker {
namespace {

// Checks the alarm table's rules from single line to whole file: readAlarmLine on its columns,
// canRing on its limits, readHourOffset on headers, ladeweckzeit on lists of lines, offsetstunde
// on the shifted hour. Most tests walk a table of inputs with their expected results and name the
// failing input. Nothing here touches the disk, since the lines are passed in as string lists.
struct LineCase {
    const char* line;
    bool accepted;
    const char* days = "";
    int hour = 0;
    int minute = 0;
    const char* message = "";
    const char* sound = "";
};

// Flags as "MDMDFSS" columns: '1' set, '0' clear.
QString flagText(const AlarmEntry& entry) {
    QString text;
    // The array starts with Monday, so the text reads in the same order as the flags of the line
    // it came from.
    for (bool day : entry.days)
        text += day ? '1' : '0';
    return text;
}

TEST(AlarmLine, ReadsTheFixedColumns) {
    // Flags fill the first seven columns, the hour columns 9 and 10, the minute 12 and 13, the
    // text starts at 15. So "9:00" without padding puts "9:" where the hour is read and is
    // rejected, while " 9" is read as 9. In "x-0 :./" only "x" and ":" set a flag. The first ">"
    // of the whole line starts the sound, even inside the flags. "$A" is read as hexadecimal 10.
    const LineCase cases[] = {
        {"1111100 09:00 Kaffeepause>Kaffee.wav", true, "1111100", 9, 0, "Kaffeepause",
         "Kaffee.wav"},
        {"1111100 07:3", true, "1111100", 7, 3, "", ""},
        {"1111100 07:30", true, "1111100", 7, 30, "", ""},
        {"1111100 9:00 Test", false},
        {"1111100  9:00 Test", true, "1111100", 9, 0, "Test", ""},
        {"1111100 07:xx Test", false},
        {"1111100 07:", false},
        {"", false},
        {"11>1100 09:00 Test", true, "1111100", 9, 0, "", "1100 09:00 Test"},
        {"1111100 09:00>Kaffee.wav", true, "1111100", 9, 0, "", "Kaffee.wav"},
        {"x-0 :./ 09:00 a>b>c", true, "1000100", 9, 0, "a", "b>c"},
        {"0000001 24:00 Nie", true, "0000001", 24, 0, "Nie", ""},
        {"0000001 10:60 Nie", true, "0000001", 10, 60, "Nie", ""},
        {"0000001 -1:$A Hex", true, "0000001", -1, 10, "Hex", ""},
        {"1000000 01:30 Montag  ", true, "1000000", 1, 30, "Montag  ", ""},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<AlarmEntry> entry = readAlarmLine(c.line);
        // Ends the test on a mismatch, so that an empty result is not dereferenced further down.
        ASSERT_EQ(entry.has_value(), c.accepted);
        if (!c.accepted)
            continue;
        EXPECT_EQ(flagText(*entry).toStdString(), c.days);
        EXPECT_EQ(entry->hour, c.hour);
        EXPECT_EQ(entry->minute, c.minute);
        EXPECT_EQ(entry->message, c.message);
        EXPECT_EQ(entry->sound, c.sound);
    }
}

TEST(AlarmLine, CutsMessageAndSoundTo63Characters) {
    const QString message = QString(70, 'm');
    const QString sound = QString(70, 's');
    // The line has 14 + 70 + 1 + 70 = 155 characters, well below maxLineLength, so only the field
    // limit can do the cutting. The sound is still found behind the uncut message.
    const std::optional<AlarmEntry> entry = readAlarmLine("1111111 08:00 " + message + ">" + sound);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->message, QString(63, 'm'));
    EXPECT_EQ(entry->sound, QString(63, 's'));
}

TEST(AlarmLine, OutOfRangeTimesNeverRing) {
    // The pairs sit on both sides of each limit: 23:59 rings, 24:00 and 10:60 do not, nor does a
    // negative hour or minute.
    struct Case {
        int hour, minute;
        bool canRing;
    } cases[] = {{0, 0, true},    {23, 59, true},  {24, 0, false},
                 {10, 60, false}, {-1, 30, false}, {2, -1, false}};
    for (const Case& c : cases) {
        AlarmEntry entry;
        entry.hour = c.hour;
        entry.minute = c.minute;
        EXPECT_EQ(entry.canRing(), c.canRing) << c.hour << ":" << c.minute;
    }
}

TEST(HourOffset, ComesFromTheHeader) {
    // "h+" wins over an earlier "h-", so "h-3 und h+5" gives 5. Two characters count after the
    // sign, which makes "h+10" ten, and "h+2x" still gives 2.
    const struct {
        const char* header;
        int offset;
    } cases[] = {
        {"MDMDFSS Zeit: Meldung>Sound  h+0", 0},
        {"Rechner auf UTC h+2", 2},
        {"h-1", -1},
        {"H+2", 0},
        {"h+10", 10},
        {"h-12", -12},
        {"h+2x", 2},
        {"Ende h+", 0},
        {"h-3 und h+5", 5},
        {"kein Versatz", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readHourOffset(c.header), c.offset) << c.header;
}

TEST(Ladeweckzeit, EmptyFileGivesEmptyTable) {
    const AlarmTable table = ladeweckzeit({});
    EXPECT_TRUE(table.entries.isEmpty());
    EXPECT_EQ(table.hourOffset, 0);
}

TEST(Ladeweckzeit, HeaderIsNeverAnAlarmAndRejectedLinesLeaveNothing) {
    // The header has the form of an alarm but yields only its offset. "Zweit" names no sound, so
    // "Erst.wav" would show up there if the rejected line before it left anything behind.
    const AlarmTable table = ladeweckzeit({
        "1111111 09:00 Kopf>Kopf.wav h-1",
        "1111100 07:xx Erst>Erst.wav",
        "1111100 08:00 Zweit",
        "1111100 9:00 Test",
    });
    EXPECT_EQ(table.hourOffset, -1);
    ASSERT_EQ(table.entries.size(), 1);
    EXPECT_EQ(table.entries[0].message, "Zweit");
    EXPECT_EQ(table.entries[0].sound, "");
}

TEST(Ladeweckzeit, CutsLinesAt255AndDropsStrayCarriageReturns) {
    // The ">" comes after 14 + 300 = 314 characters and falls to the cut at 255, which leaves the
    // entry without a sound. In the third line the CR would push the minute one column to the
    // right if it stayed.
    const QString longMessageLine = "1111111 08:00 " + QString(300, 'a') + ">late.wav";
    const AlarmTable table = ladeweckzeit({"h+0", longMessageLine, "1111111 09\r:00 x"});
    ASSERT_EQ(table.entries.size(), 2);
    EXPECT_EQ(table.entries[0].sound, "");
    EXPECT_EQ(table.entries[1].hour, 9);
    EXPECT_EQ(table.entries[1].message, "x");
}

TEST(Ladeweckzeit, KeepsTheFirstHundredAcceptedLinesInFileOrder) {
    QStringList lines{"Kopf"};
    // Rejected lines alternate with accepted ones to show that they take no room: if they counted,
    // the table would end at "Nummer 49" instead of "Nummer 99".
    for (int i = 0; i < 120; ++i) {
        lines.append("1111111 10:00 Nummer " + QString::number(i));
        lines.append("abgelehnt");
    }
    const AlarmTable table = ladeweckzeit(lines);
    ASSERT_EQ(table.entries.size(), maxAlarmEntries);
    for (int i = 0; i < maxAlarmEntries; ++i)
        EXPECT_EQ(table.entries[i].message, "Nummer " + QString::number(i));
}

TEST(Ladeweckzeit, DefaultTableReadsAsFourAlarms) {
    const AlarmTable table = ladeweckzeit(defaultTable());
    EXPECT_EQ(table.hourOffset, 0);
    ASSERT_EQ(table.entries.size(), 4);
    // Monday to Thursday at 16:00, which timeCode gives as 16 × 100 + 0.
    EXPECT_EQ(flagText(table.entries[2]).toStdString(), "1111000");
    EXPECT_EQ(table.entries[2].timeCode(), 1600);
    EXPECT_EQ(table.entries[3].message, "Feierabend");
    EXPECT_EQ(table.entries[3].sound, "Feierabend.wav");
}

TEST(Offsetstunde, WrapsOnceIntoTheDay) {
    // 23 + 2 = 25 wraps to 1, and 0 - 1 wraps to 23. A sum of exactly 24 must become 0.
    const struct {
        int hour, offset, shifted;
    } cases[] = {{23, 2, 1}, {0, -1, 23}, {12, 0, 12}, {0, 24, 0}, {23, -24, 23}, {5, -5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(offsetstunde(c.hour, c.offset), c.shifted) << c.hour << " " << c.offset;
}

} // namespace
} // namespace wecker
