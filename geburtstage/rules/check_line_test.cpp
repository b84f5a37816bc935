// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/check_line.h"

#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// Runs tables of lines through readCheckLine and compares the fields of the result. The fixed day,
// 5 June 2024, makes ages and song dates predictable: "#1930" gives 94, and a line without a date
// of its own plays for day 5, month 6. Separate tests cover kinds and texts, the song date, the
// picture path and the length limit.
const CalendarDate today{2024, 6, 5};

struct LineCase {
    QString line;
    CheckLineKind kind;
    QString caption;
    QString text;
    QString hint;
};

TEST(CheckLine, KindsInTheirOrderWithCaptionTextAndHint) {
    // 303 characters. The cut to 255 keeps "/m/" and 252 letters, which is why the file name below
    // has 252.
    const QString longPath = "/m/" + QString(300, QLatin1Char('a'));
    // The two-digit years show where the century changes: "#29" counts as 2029 and gives -5, "#30"
    // as 1930 and gives 94. A number too large to read vanishes with its "#". "a.mp" is one
    // character short of a song and shows "Standart", while the three of "abc" are enough for a
    // key.
    const LineCase cases[] = {
        {"Song1=", CheckLineKind::Song, "Song1", "Standart", "Standart"},
        {"Song1=a.mp", CheckLineKind::Song, "Song1", "Standart", "Standart"},
        {"Song2=/home/u/Musik/feier.mp3", CheckLineKind::Song, "Song2", "feier.mp3",
         "/home/u/Musik/feier.mp3"},
        {"Song2=C:\\Musik\\alt.mp3", CheckLineKind::Song, "Song2", "alt.mp3", "C:\\Musik\\alt.mp3"},
        {"Song1=" + longPath, CheckLineKind::Song, "Song1", QString(252, QLatin1Char('a')),
         longPath.left(255)},
        // Whatever follows the four letters.
        {"Songbook of 01.02.", CheckLineKind::Song, "Songb", "ok of 01.02.", "ok of 01.02."},
        {"DelKey1=", CheckLineKind::RemovalKey, "DelKey1", "Keiner", "Keiner"},
        {"DelKey2=ab", CheckLineKind::RemovalKey, "DelKey2", "Keiner", "Keiner"},
        {"DelKey2=abc", CheckLineKind::RemovalKey, "DelKey2", "abc", "abc"},
        {"DelKeyX", CheckLineKind::RemovalKey, "DelKeyX", "Keiner", "Keiner"},
        {"Countdown=31.12.2024 23:59:59 Silvester|Party", CheckLineKind::Countdown, "Countdown",
         "31.12.2024 23:59:59 Silvester|Party", "31.12.2024 23:59:59 Silvester|Party"},
        {"Countdown", CheckLineKind::Entry, "Countd", "", ""},
        {"song1=x", CheckLineKind::Entry, "song1=", "", ""},
        {"11.06. Anna wird #90", CheckLineKind::Entry, "11.06.", "Anna wird 34", "Anna wird #90"},
        {"11.06. Opa #1930|Feier", CheckLineKind::Entry, "11.06.", "Opa 94\r\nFeier",
         "Opa #1930 Feier"},
        {"11.06. Jubiläum #5", CheckLineKind::Entry, "11.06.", "Jubiläum 19", "Jubiläum #5"},
        {"11.06. #x", CheckLineKind::Entry, "11.06.", "x", "#x"},
        {"11.06. Kind #29", CheckLineKind::Entry, "11.06.", "Kind -5", "Kind #29"},
        {"11.06. Oma #30", CheckLineKind::Entry, "11.06.", "Oma 94", "Oma #30"},
        {"11.06. Riese #99999999999999999", CheckLineKind::Entry, "11.06.", "Riese ",
         "Riese #99999999999999999"},
        // Not a line the main window loads, read from the 8th character all the same.
        {"11.06.xAnna", CheckLineKind::Entry, "11.06.", "Anna", "Anna"},
        {"; Kommentar", CheckLineKind::Entry, "; Komm", "", ""},
        {"", CheckLineKind::Entry, "", "", ""},
        {"11.06. Anna|Ben>/bilder/anna.jpg", CheckLineKind::Entry, "11.06.", "Anna\r\nBen",
         "Anna Ben"},
        {"11.06>x. Text", CheckLineKind::Entry, "11.06>", "", ""},
    };
    for (const LineCase& c : cases) {
        const CheckLine shown = readCheckLine(c.line, today);
        // Added to each check, so that a failure names the line it belongs to.
        const std::string line = c.line.toStdString();
        EXPECT_EQ(shown.kind, c.kind) << line;
        EXPECT_EQ(shown.caption, c.caption) << line;
        EXPECT_EQ(shown.text, c.text) << line;
        EXPECT_EQ(shown.hint, c.hint) << line;
    }
}

TEST(CheckLine, SongDateIsTodayUnlessAnEntryGivesItsOwn) {
    struct DateCase {
        QString line;
        int day;
        int month;
    };
    // A failed day ends the reading, so "1x.03." keeps month 6 although its month is readable. A
    // failed month still leaves the day: "24.1x." gives 24 and 1. The -1 becomes 65535 because the
    // field is an unsigned 16-bit number.
    const DateCase cases[] = {
        {"Song1=", 5, 6},
        {"DelKey1=abc", 5, 6},
        {"Countdown=01.01.2025 00:00:00 Neujahr", 5, 6},
        {"24.12. Heiligabend", 24, 12},
        {"1x.03. Text", 1, 6},
        {"ab.03. Text", 0, 6},
        {"24.1x. Text", 24, 1},
        {"24.ab. Text", 24, 0},
        {"-1.03. Text", 65535, 3},
    };
    for (const DateCase& c : cases) {
        const CheckLine shown = readCheckLine(c.line, today);
        EXPECT_EQ(shown.songDay, c.day) << c.line.toStdString();
        EXPECT_EQ(shown.songMonth, c.month) << c.line.toStdString();
    }
}

TEST(CheckLine, PictureIsWhatFollowsTheFirstMarkerCutTo255) {
    const QString longName = QString(300, QLatin1Char('b'));
    // Only the first ">" separates, so "a>b.jpg" stays whole. A marker with nothing behind it
    // still counts as a picture, with an empty path. With the unreadable day "ab" the reading ends
    // before the marker is looked for.
    const struct {
        QString line;
        bool hasPicture;
        QString picture;
        QString text;
    } cases[] = {
        {"11.06. Anna", false, "", "Anna"},
        {"11.06. Anna>/bilder/anna.jpg", true, "/bilder/anna.jpg", "Anna"},
        {"11.06. Anna>", true, "", "Anna"},
        {"11.06. Anna>a>b.jpg", true, "a>b.jpg", "Anna"},
        {"11.06. >" + longName, true, longName.left(255), ""},
        {"ab.06. Anna>anna.jpg", false, "", ""},
    };
    for (const auto& c : cases) {
        const CheckLine shown = readCheckLine(c.line, today);
        EXPECT_EQ(shown.hasPicture, c.hasPicture) << c.line.toStdString();
        EXPECT_EQ(shown.picture, c.picture) << c.line.toStdString();
        EXPECT_EQ(shown.text, c.text) << c.line.toStdString();
    }
}

TEST(CheckLine, TextAndHintAreCutTo255) {
    const QString text = QString(300, QLatin1Char('t'));
    const CheckLine shown = readCheckLine("11.06. " + text, today);
    EXPECT_EQ(shown.hint, text.left(255));
    EXPECT_EQ(shown.text, text.left(255));
    // Each "|" becomes two characters in the text, 400 in all, so the text is cut again to 255.
    // The hint takes one blank for each and stays at 200.
    const CheckLine breaks = readCheckLine("11.06. " + QString(200, QLatin1Char('|')), today);
    EXPECT_EQ(breaks.text.size(), 255);
    EXPECT_EQ(breaks.hint, QString(200, QLatin1Char(' ')));
}

} // namespace
} // namespace geburtstage
