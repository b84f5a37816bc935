// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/event_list.h"

#include "base/clock.h"
#include "base/line_file.h"
#include "testing/temp_home.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace geburtstage {
namespace {

// Checks how the list file's lines become the program's state and go back to disk. The first tests
// hand lines straight to the reader and look at key values, entries and the countdown; the later
// ones share a fixture with a temporary data folder and go through real files. Loading and saving
// are also run one after the other, which shows what a round trip keeps, moves to the head or
// drops, and a save is made to fail to show that the old file survives it.
struct KindCase {
    const char* line;
    const char* song1;
    const char* delKey1;
    int entries;
};

TEST(ReadEventLines, EachLineIsOfTheFirstKindThatFits) {
    // Keys count only at the start of the line and in their exact letter case, so "24.12. Song1=x"
    // is an entry and "song1=" is nothing. "4.12. Kurz" is one character short of the entry form,
    // while "xx.yy." passes, as digits are not asked for.
    const KindCase cases[] = {
        {"Song1=/musik/lied.mp3", "/musik/lied.mp3", "", 0},
        {"song1=/musik/lied.mp3", "", "", 0},
        {"DelKey1=Updater", "", "Updater", 0},
        {"24.12. Heiligabend", "", "", 1},
        {"24.12. Song1=x", "", "", 1},
        {"4.12. Kurz", "", "", 0},
        {"xx.yy. Buchstaben", "", "", 1},
        {"", "", "", 0},
        {"Kommentar", "", "", 0},
    };
    for (const KindCase& c : cases) {
        EventList list;
        readEventLines(list, {c.line});
        EXPECT_EQ(list.Song1, c.song1) << c.line;
        EXPECT_EQ(list.DelKey1, c.delKey1) << c.line;
        EXPECT_EQ(list.mainList.size(), c.entries) << c.line;
    }
}

TEST(ReadEventLines, KeyValuesAreCutTo255AndTheLastLineWins) {
    EventList list;
    readEventLines(list, {"Song2=erst", "Song2=" + QString(300, 'a'), "DelKey2=a", "DelKey2=b"});
    EXPECT_EQ(list.Song2, QString(255, 'a'));
    EXPECT_EQ(list.DelKey2, "b");
}

TEST(ReadEventLines, EntryLinesStayWholeAndInOrder) {
    // At 400 characters this entry is longer than any key value may be; entries are not cut,
    // sorted or freed of duplicates on reading.
    const QString longEntry = "01.02. " + QString(393, 'x');
    EventList list;
    readEventLines(list, {"03.03. b", "Song1=", longEntry, "01.01. a", "03.03. b"});
    EXPECT_EQ(list.mainList, QStringList({"03.03. b", longEntry, "01.01. a", "03.03. b"}));
}

struct CountdownCase {
    const char* line;
    bool taken;
    DateTimeValue moment;
    const char* text;
};

TEST(ReadEventLines, CountdownLine) {
    // Set before each case, so that a refused line shows by this moment still standing.
    const DateTimeValue before = makeDateTime(2000, 1, 1, 12);
    // The line that ends after its year has no time and no text, which gives midnight and an empty
    // text. 30.12.1899 at midnight is the moment 0. In "24.12.999" the year's four columns hold
    // "999 ", which is refused.
    const CountdownCase cases[] = {
        {"Countdown=24.12.2025 18:30:05 Bescherung", true, makeDateTime(2025, 12, 24, 18, 30, 5),
         "Bescherung"},
        {"Countdown=24.12.2025", true, makeDateTime(2025, 12, 24), ""},
        {"Countdown=24.12.2025 18:xx:05 Ohne Zeit", true, makeDateTime(2025, 12, 24), "Ohne Zeit"},
        {"Countdown=30.12.1899 00:00:00 ", true, 0, ""},
        {"Countdown=31.04.2025 00:00:00 April", false, before, ""},
        {"Countdown=01.13.2025 00:00:00 Monat", false, before, ""},
        {"Countdown=00.01.2025 00:00:00 Null", false, before, ""},
        {"Countdown=24.12.999 00:00:00 Kurz", false, before, ""},
        {"Countdown=ab.12.2025 00:00:00 Tag", false, before, ""},
    };
    for (const CountdownCase& c : cases) {
        EventList list;
        list.CountdownZeit = before;
        EXPECT_EQ(readEventLines(list, {c.line}).has_value(), c.taken) << c.line;
        EXPECT_DOUBLE_EQ(list.CountdownZeit, c.moment) << c.line;
        EXPECT_EQ(list.CountdownText, c.text) << c.line;
    }
}

TEST(ReadEventLines, AnInvalidLaterCountdownLineLeavesTheEarlierOne) {
    EventList list;
    // The second line has no readable day, so neither its moment nor its text may replace the
    // first line's.
    readEventLines(list, {"Countdown=01.05.2026 10:00:00 Erster", "Countdown=xx.05.2026 Zweiter"});
    EXPECT_DOUBLE_EQ(list.CountdownZeit, makeDateTime(2026, 5, 1, 10));
    EXPECT_EQ(list.CountdownText, "Erster");
}

// Gives each test its own home with an empty data folder; the list file itself is missing until a
// test writes it.
class EventFile : public testing::Test {
protected:
    // Must stay the first member, as both paths below are built from it.
    TempHome home;
    QString datenPfad = home.path() + "/Documents/Geburtstage/";
    QString iniDatei = datenPfad + "Geburtstage.ini";
    void SetUp() override { QDir().mkpath(datenPfad); }
    void write(const QString& path, const QStringList& lines) {
        // A failed assertion here leaves only this helper; the test that called it runs on and is
        // marked as failed.
        ASSERT_TRUE(writeLineFile(path, lines).isEmpty());
    }
};

TEST_F(EventFile, SongPathsAreFoundAsWrittenOrInTheDataFolderElseDropped) {
    write(datenPfad + "lied.mp3", {});
    write(home.path() + "/party.mp3", {});
    // The first path is a Windows one that does not exist here, so its file name is looked up in
    // the data folder; the second exists as written and is kept.
    write(iniDatei, {"Song1=C:\\Alt\\Musik\\lied.mp3", "Song2=" + home.path() + "/party.mp3"});
    EventList list;
    ladeini(list, iniDatei, datenPfad);
    EXPECT_EQ(list.Song1, datenPfad + "lied.mp3");
    EXPECT_EQ(list.Song2, home.path() + "/party.mp3");

    // The file is there, but "a.mp" has 4 characters, below the 5 a song path needs, so it is
    // dropped all the same.
    write(datenPfad + "a.mp", {});
    write(iniDatei, {"Song1=a.mp", "Song2=/weg/fehlt.mp3"});
    ladeini(list, iniDatei, datenPfad);
    EXPECT_EQ(list.Song1, "");
    EXPECT_EQ(list.Song2, "");
}

TEST_F(EventFile, MissingFileGivesAnEmptyListAndKeepsTheCountdownMoment) {
    EventList list;
    // Old values in every field show which ones a load empties; the countdown moment is the one
    // that must remain.
    list.mainList = {"01.01. alt"};
    list.Song1 = "x";
    list.CountdownZeit = 5;
    list.CountdownText = "alt";
    EXPECT_FALSE(ladeini(list, iniDatei, datenPfad).has_value());
    EXPECT_TRUE(list.mainList.isEmpty());
    EXPECT_EQ(list.Song1, "");
    EXPECT_EQ(list.CountdownText, "");
    EXPECT_DOUBLE_EQ(list.CountdownZeit, 5);
}

TEST_F(EventFile, LoadThenSaveKeepsEntriesAndBringsKeysIntoTheHead) {
    const QString longEntry = "09.09. " + QString(400, QChar(0xE4));
    // Key lines stand between entries here, and two lines are of no kind: "kein Eintrag", and
    // "SONG2=x" for its letter case. The doubled entry must survive as two.
    const QStringList original = {
        "12.08. Anna #1990>anna.jpg",
        "Countdown=01.06.2026 08:00:00 Urlaub",
        "kein Eintrag",
        longEntry,
        "DelKey1=Alt",
        "SONG2=x",
        "01.01. Neujahr",
        "12.08. Anna #1990>anna.jpg",
    };
    write(iniDatei, original);
    EventList list;
    ladeini(list, iniDatei, datenPfad);
    ASSERT_TRUE(saveini(list, iniDatei).isEmpty());

    const QStringList expected = {
        "Song1=",
        "Song2=",
        "DelKey1=Alt",
        "DelKey2=",
        "Countdown=01.06.2026 08:00:00 Urlaub",
        "12.08. Anna #1990>anna.jpg",
        longEntry,
        "01.01. Neujahr",
        "12.08. Anna #1990>anna.jpg",
    };
    EXPECT_EQ(readLineFile(iniDatei).value(), expected);
    // The raw bytes are read because the line ends must be CR LF, which the list of lines does not
    // show.
    QFile file(iniDatei);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("Song1=\r\nSong2=\r\n"));
}

TEST_F(EventFile, NoCountdownEverSetSavesTheZeroMomentAndLoadsBackEmpty) {
    EventList list;
    ASSERT_TRUE(saveini(list, iniDatei).isEmpty());
    EXPECT_EQ(readLineFile(iniDatei).value().at(4), "Countdown=30.12.1899 00:00:00 ");
    // Any value but 0 will do: it shows that the load sets the moment from the file and does not
    // just leave it.
    list.CountdownZeit = 7;
    // An empty text, not an absent one: the saved zero moment is a valid countdown line and is
    // taken.
    EXPECT_EQ(ladeini(list, iniDatei, datenPfad), QString());
    EXPECT_DOUBLE_EQ(list.CountdownZeit, 0);
    EXPECT_EQ(list.CountdownText, "");
}

// A write that fails after the new file was created, as on a full disk.
TEST_F(EventFile, AFailedSaveReportsAndLeavesTheOldFileWhole) {
    write(iniDatei, {"01.01. alt"});
    EventList list;
    // 100 lines of 10 characters are over 1000 bytes, well past the 200 the limit below allows.
    list.mainList = QStringList(100, "02.02. neu");

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Writing past the file size limit raises this signal, which ends the process by default;
    // ignored, it lets the write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, as a process without special rights could not raise the hard
    // limit again.
    small.rlim_cur = 200;
    setrlimit(RLIMIT_FSIZE, &small);
    const QString error = saveini(list, iniDatei);
    // The limit holds for the whole process, so it is lifted before any check that could end the
    // test early.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readLineFile(iniDatei).value(), QStringList({"01.01. alt"}));
    // No half-written file may stay behind next to the old one.
    EXPECT_EQ(QDir(datenPfad).entryList(QDir::Files), QStringList({"Geburtstage.ini"}));
}

} // namespace
} // namespace geburtstage
