// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/entry_merge.h"

#include <QMutex>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// Runs whole merges of import lines into a list and compares the resulting lines and the three
// outcomes: added, already there, no room. Small tables cover how names join a line and where a
// new day lands, and a large import is checked against the same names merged one at a time. These
// key lines stand ahead of the entries in the joining table and the large import, as in a saved
// list file, so a merge that took one for a day or put a new day above them would fail there.
const QStringList keyLines = {
    "Song1=", "Song2=", "DelKey1=", "DelKey2=", "Countdown=30.12.1899 00:00:00 "};

// One import into one list. The list and the expected lines leave out the key lines, which the
// loop puts before both; noRoom holds one "dd.mm." for each refused name, so a day can occur
// twice.
struct MergeCase {
    const char* what;
    QStringList list;
    QStringList imported;
    QStringList expected;
    int added;
    int alreadyThere;
    QStringList noRoom;
};

// A line of exactly the length given, for the day.
QString lineOfLength(const QString& day, qsizetype length) {
    // The day and " Lang " take 12 characters, so the length must not be less than that.
    const QString head = day + " Lang ";
    return head + QString(length - head.size(), QLatin1Char('x'));
}

TEST(EntryMerge, NamesJoinTheLineTheirDayShows) {
    const QString einstein = "14.03. Albert Einstein #1879 / Georg Philipp Telemann #1681";
    // At 250 characters the line has no room for even a short name: " / Anna" would make 257 and "
    // / Max" 256, both over 255.
    const QString full = lineOfLength("24.12.", 250);
    // A few results need tracing. On 25.12. the line of 245 takes " / Otto" and reaches 252, then
    // " / Eva" would make 258 and is refused. "29.02" gets its missing dot and a blank before the
    // name, while "01.05x" keeps its sixth character and gets just the blank. The code page turns
    // "Paweł" into "Pawe?", so that name counts as already there. "Albert / Bert" is one import
    // line whose parts both stand on the line, although not side by side. Dates without a name
    // count in none of the three outcomes.
    const MergeCase cases[] = {
        {"an existing line",
         {einstein},
         {"14.03. Anna Schmidt #1990"},
         {einstein + " / Anna Schmidt #1990"},
         1,
         0,
         {}},
        {"a line with a picture",
         {"27.01. Mozart #1756>/home/a/noten.jpg"},
         {"27.01. Anna"},
         {"27.01. Mozart #1756 / Anna>/home/a/noten.jpg"},
         1,
         0,
         {}},
        {"the last of two lines of the day, blanks at its end",
         {"24.12. Heiligabend", "24.12. Weihnachten  "},
         {"24.12. Anna #1990"},
         {"24.12. Heiligabend", "24.12. Weihnachten / Anna #1990"},
         1,
         0,
         {}},
        {"a line without text",
         {"24.12. >bild.jpg"},
         {"24.12. Anna"},
         {"24.12. Anna>bild.jpg"},
         1,
         0,
         {}},
        {"several days and two names for one new day",
         {"01.01. Neujahr", "24.12. Heiligabend"},
         {"24.12. Christa #1950", "05.05. Paul", "01.01. Jan #2000", "05.05. Paula"},
         {"01.01. Neujahr / Jan #2000", "05.05. Paul / Paula",
          "24.12. Heiligabend / Christa #1950"},
         4,
         0,
         {}},
        {"a name already there, with another year, letter case or blanks",
         {einstein},
         {"14.03. Albert Einstein", "14.03. albert  einstein #1880",
          "14.03. Georg Philipp Telemann"},
         {einstein},
         0,
         3,
         {}},
        {"twice in one import", {}, {"14.03. X", "14.03. X"}, {"14.03. X"}, 1, 1, {}},
        {"again after the line has grown",
         {"14.03. Albert"},
         {"14.03. Anna", "14.03. Bert", "14.03. anna", "14.03. Albert / Bert"},
         {"14.03. Albert / Anna / Bert"},
         2,
         2,
         {}},
        {"a name the code page cannot hold, imported again",
         {"05.05. Pawe? Nowak"},
         {QString::fromUtf8("05.05. Paweł Nowak")},
         {"05.05. Pawe? Nowak"},
         0,
         1,
         {}},
        {"the 255 characters reached",
         {full, lineOfLength("25.12.", 245)},
         {"24.12. Anna", "25.12. Otto", "25.12. Eva", "24.12. Max"},
         {full, lineOfLength("25.12.", 245) + " / Otto"},
         1,
         0,
         {"24.12.", "25.12.", "24.12."}},
        {"a line ending in an open separator",
         {"31.12. Bert /"},
         {"31.12. Anna #1980"},
         {"31.12. Bert / Anna #1980"},
         1,
         0,
         {}},
        {"only an open separator", {"31.12.  / "}, {"31.12. Anna"}, {"31.12. Anna"}, 1, 0, {}},
        {"a date without a blank after it is the line the panel shows",
         {"31.12. Silvester", "31.12.Bert"},
         {"31.12. Anna"},
         {"31.12. Silvester", "31.12.Bert / Anna"},
         1,
         0,
         {}},
        {"bare dates",
         {"29.02", "30.04.", "01.05x"},
         {"29.02. Schalttag", "30.04. Walpurgis", "01.05. Maifeiertag"},
         {"29.02. Schalttag", "30.04. Walpurgis", "01.05x Maifeiertag"},
         3,
         0,
         {}},
        {"a line without a day, and no date in the import",
         {"xx.yy. kaputt"},
         {"xx.yy. Anna", "14.03.", "14.03.  "},
         {"xx.yy. kaputt"},
         0,
         0,
         {}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a measure the 255 characters are the one limit, and the days are merged on the
        // calling thread.
        const DayLineMerge merge = mergeIntoDayLines(keyLines + c.list, c.imported);
        EXPECT_EQ(merge.lines, keyLines + c.expected);
        EXPECT_EQ(merge.added, c.added);
        EXPECT_EQ(merge.alreadyThere, c.alreadyThere);
        EXPECT_EQ(merge.noRoom, c.noRoom);
    }
}

TEST(EntryMerge, LinesOfOtherDaysStayAsTheyWere) {
    // At 416 characters this line is far past the panel limit; it must come through uncut because
    // no name joins it.
    const QString longLine = "10.10. " + QString(400, QLatin1Char('L')) + ">bild.jpg";
    const QStringList list = {"; Kommentar",
                              "Song1=/musik/lied.mp3",
                              "01.01. X",
                              "",
                              longLine,
                              "xx.yy. kaputt",
                              "DelKey1=Alt",
                              "31.12. Silvester",
                              "Countdown=01.01.2030 00:00:00 Ziel"};
    // "02.01." goes right before the 10.10. line, the first later day, and so below the empty
    // line. "15.10." goes right before 31.12., below the unreadable line and the key line between
    // them. "Sil" is added although "Silvester" begins with it, since whole names are compared.
    const DayLineMerge merge = mergeIntoDayLines(list, {"02.01. Anna", "15.10. Eva", "31.12. Sil"});
    EXPECT_EQ(merge.lines,
              (QStringList{"; Kommentar", "Song1=/musik/lied.mp3", "01.01. X", "", "02.01. Anna",
                           longLine, "xx.yy. kaputt", "DelKey1=Alt", "15.10. Eva",
                           "31.12. Silvester / Sil", "Countdown=01.01.2030 00:00:00 Ziel"}));
}

// A list and a single import line whose day the list does not have yet; "day" is the full entry
// line, not just its date.
struct PlaceCase {
    const char* what;
    QStringList list;
    QString day;
    QStringList expected;
};

TEST(EntryMerge, ANewDayGoesWhereTheCalendarPutsIt) {
    // In the unordered list 10.02. lands before 01.03., the first later day from the top, although
    // 01.02. stands further down. With no later day the new line follows the last entry line, so
    // it stays above a closing comment; without entry lines it goes to the end.
    const PlaceCase cases[] = {
        {"first", {"05.01. A", "01.02. B"}, "01.01. N", {"01.01. N", "05.01. A", "01.02. B"}},
        {"between", {"05.01. A", "01.02. B"}, "20.01. N", {"05.01. A", "20.01. N", "01.02. B"}},
        {"last, before a comment",
         {"05.01. A", "01.02. B", "; Ende"},
         "31.12. N",
         {"05.01. A", "01.02. B", "31.12. N", "; Ende"}},
        {"an unordered list: before the first later day",
         {"01.03. C", "05.01. A", "01.02. B"},
         "10.02. N",
         {"10.02. N", "01.03. C", "05.01. A", "01.02. B"}},
        {"a list without entries", {"; leer"}, "01.01. N", {"; leer", "01.01. N"}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(mergeIntoDayLines(c.list, {c.day}).lines, c.expected);
    }
}

// A large import merges its days on several threads; what it makes must be what
// taking the names one by one makes.
TEST(EntryMerge, ALargeImportMergesAsNameAfterName) {
    // 3000 names are over the 1000 from which the merge uses several threads. Day and month repeat
    // together every 84 names, which makes 84 days of about 36 names each. Name and day both come
    // round again after 2100, with another year, so the last 900 bring names their days have
    // already had.
    QStringList imported;
    for (int i = 0; i < 3000; ++i)
        imported << QString("%1.%2. Name%3 #19%4")
                        .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                        .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                        .arg(i % 700)
                        .arg(i % 90 + 10);
    imported << "aa.bb. kein Tag"
             << "03.04.";
    // The name with i = 11 is "12.12. Name11 #1921", the same as this entry, so at least one name
    // is already there from the start.
    const QStringList list = keyLines + QStringList{"04.04. Schon da", "12.12. Name11 #1921"};
    // The measures of all threads write into the one set below, so each insertion must hold this
    // lock.
    QMutex guard;
    QSet<Qt::HANDLE> threads;
    const LineFitsPerThread shortLines = [&] {
        return [&](const QString&, const QString& grown) {
            const QMutexLocker locked(&guard);
            threads.insert(QThread::currentThreadId());
            // A limit of 120 characters lets only a handful of names onto each day, so most of the
            // import ends without room.
            return grown.size() <= 120;
        };
    };
    const DayLineMerge whole = mergeIntoDayLines(list, imported, shortLines);

    // Each step merges one name into the lines the step before left. One entry is far below the
    // thread limit, so the days here are merged on the calling thread.
    DayLineMerge oneByOne{list, 0, 0, {}};
    for (const QString& entry : imported) {
        const DayLineMerge step = mergeIntoDayLines(oneByOne.lines, {entry}, shortLines);
        oneByOne.lines = step.lines;
        oneByOne.added += step.added;
        oneByOne.alreadyThere += step.alreadyThere;
        // Appending step by step gives import order. The large merge must match it even though its
        // days are done side by side, as its outcomes are kept by import position.
        oneByOne.noRoom += step.noRoom;
    }
    EXPECT_EQ(whole.lines, oneByOne.lines);
    EXPECT_EQ(whole.added, oneByOne.added);
    EXPECT_EQ(whole.alreadyThere, oneByOne.alreadyThere);
    EXPECT_EQ(whole.noRoom, oneByOne.noRoom);
    // These two bounds make sure that the comparison above covers names already there and refused
    // names, not just added ones.
    EXPECT_GT(whole.alreadyThere, 0);
    EXPECT_GT(whole.noRoom.size(), 1000);
    // With a single processor the merge uses one thread for any size, so a second thread can be
    // asked for only when there are more.
    if (QThread::idealThreadCount() > 1) {
        EXPECT_GT(threads.size(), 1);
    }
}

} // namespace
} // namespace geburtstage
