// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panel_text.h"

#include "rules/day_panels.h"

#include <gtest/gtest.h>

#include <random>

namespace geburtstage {
namespace {

// Letters of the scripts names come in, some wider than a line when repeated, some
// drawn from other fonts, some outside the basic plane.
QString randomWord(std::mt19937& random) {
    static const QStringList letters = {"a", "e", "i", "l", "m",  "W",  "ä", "ß",
                                        "é", "ж", "Ω", "ł", "中", "語", "ש", "ع",
                                        "-", "'", "(", ")", ".",  "1",  "🎂", "ﬁ"};
    QString word;
    const int length = std::uniform_int_distribution<>(1, 18)(random);
    for (int i = 0; i < length; ++i)
        word += letters[std::uniform_int_distribution<qsizetype>(0, letters.size() - 1)(random)];
    return word;
}

QString randomName(std::mt19937& random) {
    QStringList words;
    const int count = std::uniform_int_distribution<>(1, 3)(random);
    for (int i = 0; i < count; ++i)
        words << randomWord(random);
    if (std::uniform_int_distribution<>(0, 2)(random) == 0)
        words << "#19" + QString::number(std::uniform_int_distribution<>(10, 99)(random));
    return words.join(' ');
}

// An import measures most names against only the last line of their day's text; what
// it takes and what it refuses must be what measuring each grown text whole gives.
TEST(PanelText, AnImportTakesTheNamesTheWholeLayoutTakes) {
    std::mt19937 random(20270103);
    const QStringList fileLines = {"Song1=", "Song2=", "Countdown=30.12.1899 00:00:00 ",
                                   "03.01. Lange Zeile|mit Umbruch #1950>bild.jpg",
                                   "04.01. Ein Name, der schon fast eine ganze Tafel füllt, "
                                   "weil er so viele Wörter hat, und noch mehr"};
    QStringList entries;
    for (int i = 0; i < 4000; ++i)
        entries << QString("%1.01. ").arg(i % 40 + 1, 2, 10, QChar('0')).left(7) +
                       randomName(random);
    const LineFitsPerThread whole = [] {
        return [](const QString&, const QString& grown) {
            return panelDrawsWhole(displayText(readPanelEntry(grown).rawText, 2027));
        };
    };
    const DayLineMerge fast = mergeIntoDayLines(fileLines, entries, panelLineFits(2027));
    const DayLineMerge measuredWhole = mergeIntoDayLines(fileLines, entries, whole);
    EXPECT_EQ(fast.lines.join('\n').toStdString(), measuredWhole.lines.join('\n').toStdString());
    EXPECT_EQ(fast.noRoom, measuredWhole.noRoom);
    EXPECT_GT(fast.noRoom.size(), 2000);
    EXPECT_GT(fast.added, 100);
}

// Control characters the code page keeps take room on a line that the line breaking
// does not count, so a line laid out a little wider may run past its end where the
// narrower one broke; such a text is measured whole.
TEST(PanelText, ATextWithControlCharactersIsMeasuredWhole) {
    const QString line = QString::fromUtf8("10.02. flWa - / l!fl !–] 1« / « AV / \u0081Y.");
    const QString grown = line + QString::fromUtf8(" / &ww[l -\u009dW »(");
    ASSERT_TRUE(panelDrawsWhole(displayText(readPanelEntry(grown).rawText, 2027)));
    EXPECT_TRUE(panelLineFits(2027)()(line, grown));
}

} // namespace
} // namespace geburtstage
