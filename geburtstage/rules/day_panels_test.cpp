// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/day_panels.h"

#include "base/clock.h"
#include "base/date_text.h"
#include "testing/temp_home.h"

#include <QFile>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace geburtstage {
namespace {

// Tests the day panels from single texts up to whole layouts. The text tests expand markers for a
// fixed year; the layout tests feed entry lines to layoutDay and compare which panels show, their
// texts, slots and the window width. Dates are fixed, so weekday and leap-year cases do not depend
// on the day of the run. Picture lookup needs real files and therefore has a fixture with its own
// temporary folders.
struct TextCase {
    QString raw;
    QString shown;
};

// For 2023, "#05" is 2005 and gives 18, while "#30" is 1930 and gives 93. A minus sign is no
// digit, so "#-5" loses only its marker. The last row has 256 characters once "|" becomes CR LF,
// and the cut takes the LF.
TEST(DisplayText, AgeMarkersAndLineBreaks) {
    const TextCase cases[] = {
        {"Anna wird #62", "Anna wird 61"},
        {"#05", "18"},
        {"#29", "-6"},
        {"#30", "93"},
        {"#1905", "118"},
        {"#0", "23"},
        {"Ende #", "Ende "},
        {"#a", "a"},
        {"##62", "61"},
        {"#-5", "-5"},
        {"x#99999999999y", "xy"},
        {"x#1234567890123456789y", "xy"},
        {"Anna|Bert", "Anna\r\nBert"},
        {QString(300, 'z'), QString(255, 'z')},
        {QString(254, 'z') + "|", QString(254, 'z') + "\r"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(displayText(c.raw, 2023), c.shown) << c.raw.toStdString();
}

TEST(AnzeigeCaption, IsTheDateWithTwoDigitParts) {
    EXPECT_EQ(anzeigeCaption(makeDateTime(2023, 3, 8)), "Nicht vergessen 08.03.2023");
}

// The panels that show, each with its text.
std::map<Panel, QString> shownPanels(const DayLayout& layout) {
    // Comparing the whole map catches a panel that shows without being expected as well as a
    // missing one.
    std::map<Panel, QString> shown;
    for (int p = Vorgestern; p < panelCount; ++p) {
        if (layout.panels[p].visible)
            shown[static_cast<Panel>(p)] = layout.panels[p].text;
    }
    return shown;
}

struct DayCase {
    const char* name;
    DateTimeValue today;
    QStringList list;
    std::map<Panel, QString> shown;
};

// 14 March 2025 is a Friday, so the entry for Monday the 17th shows three days ahead. From
// Thursday it is four days away and stays hidden; from Saturday it is two and goes to Uebermorgen.
// In the year-end rows the ages follow the year of today.
TEST(LayoutDay, PanelChoiceAroundTheYearEndLeapDayAndFriday) {
    const QStringList yearEnd = {"30.12. Vorletzter #2000", "31.12. Silvester #2000",
                                 "01.01. Neujahr #2000"};
    const QStringList leap = {"29.02. Schalttag"};
    const QStringList monday = {"17.03. Montag"};
    const DayCase cases[] = {
        {"1 January",
         makeDateTime(2025, 1, 1),
         yearEnd,
         {{Vorgestern, "Vorletzter 25"}, {Gestern, "Silvester 25"}, {Heute, "Neujahr 25"}}},
        {"30 December",
         makeDateTime(2024, 12, 30),
         yearEnd,
         {{Heute, "Vorletzter 24"}, {Morgen, "Silvester 24"}, {Uebermorgen, "Neujahr 24"}}},
        {"28.02. leap year", makeDateTime(2024, 2, 28), leap, {{Morgen, "Schalttag"}}},
        {"01.03. leap year", makeDateTime(2024, 3, 1), leap, {{Gestern, "Schalttag"}}},
        {"28.02. common year", makeDateTime(2025, 2, 28), leap, {}},
        {"01.03. common year", makeDateTime(2025, 3, 1), leap, {}},
        {"Friday", makeDateTime(2025, 3, 14), monday, {{UUMorgen, "Montag"}}},
        {"Thursday", makeDateTime(2025, 3, 13), monday, {}},
        {"Saturday", makeDateTime(2025, 3, 15), monday, {{Uebermorgen, "Montag"}}},
        {"letters as day", makeDateTime(2025, 3, 15), {"ab.03. Buchstaben"}, {}},
    };
    for (const DayCase& c : cases) {
        // Empty folders are enough, since none of these entries names a picture.
        const DayLayout layout = layoutDay(c.list, c.today, {});
        EXPECT_EQ(shownPanels(layout), c.shown) << c.name;
        // Holds because no list here has two entries for the same day; in general matchCount
        // counts entries and may exceed the number of panels.
        EXPECT_EQ(layout.matchCount, static_cast<int>(c.shown.size())) << c.name;
    }
}

struct SlotCase {
    const char* name;
    bool friday;
    // Entries per panel, by the day's offset from today.
    std::vector<int> entryOffsets;
    // A panel missing from this map is expected to be hidden.
    std::map<Panel, int> panelSlots;
    int width;
};

// The rows follow the three placement rules. One entry goes to slot 2 or 3 depending on its day,
// two entries fill slots 2 and 3 in day order, and three or more are packed from slot 1. The width
// becomes 912 once packing reaches slot 4. The last two rows have three entries on fewer panels,
// so packing decides there.
TEST(LayoutDay, SlotsAndWindowWidth) {
    const SlotCase cases[] = {
        {"none", false, {}, {}, 616},
        {"Vorgestern alone", false, {-2}, {{Vorgestern, 2}}, 616},
        {"Gestern alone", false, {-1}, {{Gestern, 2}}, 616},
        {"Heute alone", false, {0}, {{Heute, 3}}, 616},
        {"Morgen alone", false, {1}, {{Morgen, 3}}, 616},
        {"Uebermorgen alone", false, {2}, {{Uebermorgen, 3}}, 616},
        {"Montag alone", true, {3}, {{UUMorgen, 3}}, 616},
        {"two entries of today", false, {0, 0}, {{Heute, 2}}, 616},
        {"Gestern and Uebermorgen", false, {-1, 2}, {{Gestern, 2}, {Uebermorgen, 3}}, 616},
        {"Heute and Montag", true, {0, 3}, {{Heute, 2}, {UUMorgen, 3}}, 616},
        {"three panels", false, {-2, 0, 1}, {{Vorgestern, 1}, {Heute, 2}, {Morgen, 3}}, 616},
        {"four panels",
         false,
         {-1, 0, 1, 2},
         {{Gestern, 1}, {Heute, 2}, {Morgen, 3}, {Uebermorgen, 4}},
         912},
        {"five panels",
         false,
         {-2, -1, 0, 1, 2},
         {{Vorgestern, 1}, {Gestern, 2}, {Heute, 3}, {Morgen, 4}, {Uebermorgen, 5}},
         912},
        {"six panels",
         true,
         {-2, -1, 0, 1, 2, 3},
         {{Vorgestern, 1}, {Gestern, 2}, {Heute, 3}, {Morgen, 4}, {Uebermorgen, 5}, {UUMorgen, 6}},
         912},
        {"one panel from three entries", false, {1, 1, 1}, {{Morgen, 1}}, 616},
        {"two panels from three entries", false, {0, 2, 0}, {{Heute, 1}, {Uebermorgen, 2}}, 616},
    };
    for (const SlotCase& c : cases) {
        // 13 June 2025 is a Friday and 11 June a Wednesday. Offset 3 only produces a panel from
        // the Friday, so rows using it must set the flag.
        const DateTimeValue today =
            c.friday ? makeDateTime(2025, 6, 13) : makeDateTime(2025, 6, 11);
        QStringList entries;
        for (const int offset : c.entryOffsets) {
            const CalendarDate d = decodeDate(today + offset);
            entries.append(zweistellig(d.day) + "." + zweistellig(d.month) + ". Eintrag");
        }
        const DayLayout layout = layoutDay(entries, today, {});
        for (int p = Vorgestern; p < panelCount; ++p) {
            const auto expected = c.panelSlots.find(static_cast<Panel>(p));
            // Stops the test at the first wrong visibility. Slots are checked for visible panels
            // only, because a hidden one just keeps its home slot.
            ASSERT_EQ(layout.panels[p].visible, expected != c.panelSlots.end())
                << c.name << " panel " << p;
            if (expected != c.panelSlots.end()) {
                EXPECT_EQ(layout.panels[p].slot, expected->second) << c.name << " panel " << p;
            }
        }
        EXPECT_EQ(layout.windowWidth, c.width) << c.name;
    }
}

// Gives each picture test a temporary home with separate program and data folders, plus a today of
// 10 June 2025 that the entry lines are written for.
class LayoutWithPictures : public testing::Test {
protected:
    TempHome home;
    // Initialised from home, so it must stay declared after it. The trailing slashes let the tests
    // build an expected path by appending the file name.
    PictureFolders folders{home.path() + "/prog/", home.path() + "/daten/"};
    DateTimeValue today = makeDateTime(2025, 6, 10);
    // Creates an empty file, which is enough because the layout looks for pictures without loading
    // them. EXPECT is used since ASSERT cannot stand in a function that returns a value.
    QString touch(const QString& relative) {
        QFile file(home.file(relative));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    }
};

// One picture is found at its own path. The second has a foreign folder in its path and is found
// by file name in the data folder. The third exists nowhere and is left out, yet its entry
// supplies the panel text because it comes last.
TEST_F(LayoutWithPictures, TwoEntriesOfTodayShowTheLaterTextAndEveryFoundPicture) {
    const QString first = touch("bilder/erster.jpg");
    touch("daten/zweiter.bmp");
    const QStringList list = {"10.06. Erster #2000>" + first, "10.06. Ohne Bild",
                              "10.06. Zweiter|Zeile>C:\\Alt\\zweiter.bmp", "10.06. Weg>weg.jpg"};
    const DayLayout layout = layoutDay(list, today, folders);

    const PanelContent& heute = layout.panels[Heute];
    EXPECT_TRUE(heute.visible);
    EXPECT_EQ(heute.text, "Weg");
    EXPECT_EQ(heute.pictures, QStringList({first, folders.datenPfad + "zweiter.bmp"}));
    EXPECT_EQ(layout.matchCount, 4);
    ASSERT_EQ(layout.today.size(), 4u);
    EXPECT_EQ(layout.today[0].rawText, "Erster #2000");
    // Entries of today keep their raw text, with "|" and "#2000" not expanded.
    EXPECT_EQ(layout.today[2].rawText, "Zweiter|Zeile");
    EXPECT_EQ(layout.today[2].day, 10);
    EXPECT_EQ(layout.today[2].month, 6);
}

// The date prefix takes 7 of the 255 characters. The first line keeps 248 of its x and loses the
// ">", so it has no picture. In the second, 7 + 239 + 1 + 8 is exactly 255: "bild.jpg" survives
// and "ZZ" is cut off.
TEST_F(LayoutWithPictures, OnlyTheFirst255CharactersOfALineCount) {
    touch("prog/bild.jpg");
    const QString text = QString(260, 'x');
    const DayLayout layout =
        layoutDay({"10.06. " + text + ">bild.jpg", "11.06. " + QString(239, 'y') + ">bild.jpgZZ"},
                  today, folders);
    EXPECT_EQ(layout.panels[Heute].text, text.left(248));
    EXPECT_TRUE(layout.panels[Heute].pictures.isEmpty());
    EXPECT_EQ(layout.panels[Morgen].pictures, QStringList({folders.progPfad + "bild.jpg"}));
}

} // namespace
} // namespace geburtstage
