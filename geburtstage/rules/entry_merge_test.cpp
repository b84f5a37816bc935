#include "rules/entry_merge.h"

#include <gtest/gtest.h>

namespace geburtstage {
namespace {

struct MergeCase {
    const char* what;
    QStringList list;
    QStringList lines;
    QStringList added;
    int alreadyThere;
};

TEST(EntryMerge, AddsOnlyWhatIsNotThereByDateAndText) {
    const QStringList list = {"14.03. Albert Einstein #1879", "27.01. Mozart #1756>noten.jpg"};
    const MergeCase cases[] = {
        {"a new entry", list, {"01.02. Anna #1980"}, {"01.02. Anna #1980"}, 0},
        {"the same date and text", list, {"14.03. Albert Einstein #1879"}, {}, 1},
        {"the list's entry has a picture", list, {"27.01. Mozart #1756"}, {}, 1},
        {"blanks at the text's end", list, {"14.03. Albert Einstein #1879  "}, {}, 1},
        {"the same text on another day",
         list,
         {"15.03. Albert Einstein #1879"},
         {"15.03. Albert Einstein #1879"},
         0},
        {"another year",
         list,
         {"14.03. Albert Einstein #1880"},
         {"14.03. Albert Einstein #1880"},
         0},
        {"twice among the new lines", list, {"01.02. Anna", "01.02. Anna"}, {"01.02. Anna"}, 1},
        {"a name the code page cannot hold, imported again",
         {"05.05. Pawe? Nowak"},
         {QString::fromUtf8("05.05. Paweł Nowak")},
         {},
         1},
        {"nothing", list, {}, {}, 0},
    };
    for (const MergeCase& c : cases) {
        const MergedEntries merged = mergeEntryLines(c.list, c.lines);
        EXPECT_EQ(merged.added, c.added) << c.what;
        EXPECT_EQ(merged.alreadyThere, c.alreadyThere) << c.what;
        EXPECT_EQ(merged.mainList.size(), c.list.size() + c.added.size()) << c.what;
    }
}

TEST(EntryMerge, NewLinesGoInCalendarOrderAndANoChangeKeepsTheList) {
    const QStringList unordered = {"14.03. Einstein", "01.01. Neujahr"};
    EXPECT_EQ(mergeEntryLines(unordered, {"01.01. Neujahr"}).mainList, unordered);
    EXPECT_EQ(
        mergeEntryLines(unordered, {"02.02. Anna", "31.12. Silvester"}).mainList,
        (QStringList{"01.01. Neujahr", "02.02. Anna", "14.03. Einstein", "31.12. Silvester"}));
}

} // namespace
} // namespace geburtstage
