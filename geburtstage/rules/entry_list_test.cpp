// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/entry_list.h"

#include "testing/temp_home.h"

#include <QFile>
#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// Holds the entry dialog's line functions to fixed results: lines are taken apart, put together,
// looked up by date and brought into calendar order. The two table tests print the line of a
// failing case and go on to the next. Composing a line depends on the disk, so that test makes a
// real picture file in a temporary home; the other tests need nothing but their strings.
TEST(EntryLine, TextEndsAtTheFirstMarkerAndFieldsAreCut) {
    const QString long300(300, 'x');
    struct Case {
        QString line;
        QString text;
        QString picture;
        bool hasPicture;
    };
    // The cut at 255 hits the text only when no marker follows: 300 letters come back as 255
    // alone, but as all 300 before ">p.jpg". "Leer>" has a picture part with an empty path, so
    // hasPicture cannot be told from the path.
    const Case cases[] = {
        {"24.12. Heiligabend", "Heiligabend", "", false},
        {"24.12. Baum>/bilder/baum.jpg", "Baum", "/bilder/baum.jpg", true},
        {"24.12. a>b>c.jpg", "a", "b>c.jpg", true},
        {"24.12. Leer>", "Leer", "", true},
        {"24.12. ", "", "", false},
        {"24.12. " + long300, long300.left(255), "", false},
        {"24.12. " + long300 + ">p.jpg", long300, "p.jpg", true},
        {"24.12. t>" + long300, "t", long300.left(255), true},
    };
    for (const Case& c : cases) {
        const EntryParts parts = readEntryLine(c.line);
        EXPECT_EQ(parts.text, c.text) << c.line.toStdString();
        EXPECT_EQ(parts.picture, c.picture) << c.line.toStdString();
        EXPECT_EQ(parts.hasPicture, c.hasPicture) << c.line.toStdString();
    }
}

TEST(EntryLine, PictureIsWrittenOnlyWhenItsFileExists) {
    TempHome home;
    const QString picture = home.file("bilder/baum.jpg");
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_EQ(composeEntryLine("24.12.", "Baum", picture), "24.12. Baum>" + picture);
    EXPECT_EQ(composeEntryLine("24.12.", "Baum", "---"), "24.12. Baum");
    EXPECT_EQ(composeEntryLine("24.12.", "Baum", ""), "24.12. Baum");
    EXPECT_EQ(composeEntryLine("24.12.", "Baum", home.path() + "/weg.jpg"), "24.12. Baum");
    // A folder at the path does not count as a picture file.
    EXPECT_EQ(composeEntryLine("24.12.", "Baum", home.path() + "/bilder"), "24.12. Baum");
    // The blank after the date stays even without text, which makes 7 characters, a length
    // calendarOrder drops.
    EXPECT_EQ(composeEntryLine("24.12.", "", ""), "24.12. ");
}

TEST(EntryLine, TheLastLineOfTheDateIsFound) {
    const QStringList lines = {"01.01. a", "24.12. b", "24.12.x", "24.12. c", "24.11. d"};
    EXPECT_EQ(findDateLine(lines, "24.12."), 3);
    EXPECT_EQ(findDateLine(lines, "01.01."), 0);
    EXPECT_EQ(findDateLine(lines, "02.01."), -1);
    EXPECT_EQ(findDateLine({}, "01.01."), -1);
}

TEST(CalendarOrder, KeyIsMonthThenDay) {
    // Leading digits count and the rest of a field is ignored, so "5x" gives 05, while a sign or a
    // letter in front gives 00.
    const std::pair<QString, QString> cases[] = {
        {"24.12. a", "1224"}, {"01.02. a", "0201"}, {" 5. 3. a", "0305"},
        {"5x.1y. a", "0105"}, {"ab.cd. a", "0000"}, {"-1.+2. a", "0000"},
    };
    for (const auto& [line, key] : cases)
        EXPECT_EQ(entrySortKey(line), key) << line.toStdString();
}

TEST(CalendarOrder, SortsByCalendarDropsShortLinesAndCutsLongOnes) {
    const QString long1100 = "15.06. " + QString(1093, 'z');
    // "02.01. " has 7 characters and "02.01. x" has 8, so both go. "-1.01." reads as day 00 and
    // gets the key "0100", ahead of New Year's "0101".
    const QStringList lines = {
        "24.12. Heiligabend", "02.01. ",         "01.02. Februar", "31.01. Januar",
        "02.01. x",           long1100,          "01.01. Neujahr", "05.05. bb",
        "05.05. Aa",          "-1.01. Unlesbar",
    };
    const QStringList expected = {
        "-1.01. Unlesbar", "01.01. Neujahr", "31.01. Januar",     "01.02. Februar",
        "05.05. Aa",       "05.05. bb",      long1100.left(1024), "24.12. Heiligabend",
    };
    EXPECT_EQ(calendarOrder(lines), expected);
}

TEST(CalendarOrder, LettersCompareWithoutCase) {
    // Ordered by character code, "Cc" would come first, as capitals precede small letters there.
    EXPECT_EQ(calendarOrder({"05.05. bb", "05.05. Cc", "05.05. aa"}),
              QStringList({"05.05. aa", "05.05. bb", "05.05. Cc"}));
}

} // namespace
} // namespace geburtstage
