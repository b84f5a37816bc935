// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/song_choice.h"

#include <gtest/gtest.h>

namespace geburtstage {
namespace {

// Pins down how a date and a text become a choice, and how a choice becomes a clip name or the
// user's own song. The text rules are tried on ordinary days and the holidays against several
// texts. The tables are checked with EXPECT, so a wrong row is reported with its date and text
// while the other rows still run.
struct ChoiceCase {
    int tt;
    int mm;
    QString gbt;
    SongChoice expected;
};

// 15.3. is no holiday, so the text alone decides in the rows with that date.
TEST(SongChoice, TextDecidesOnOrdinaryDays) {
    const ChoiceCase cases[] = {
        {15, 3, "Oma Geburtstag", SongChoice::Birthday},
        {15, 3, "GEBURTSTAG von Paul", SongChoice::Birthday},
        {15, 3, "gEbUrT", SongChoice::Birthday},
        {15, 3, "Happy birthday Anne", SongChoice::Birthday},
        {15, 3, "xBiRtHx", SongChoice::Birthday},
        {15, 3, "Tante Erna #62", SongChoice::Birthday},
        {15, 3, "#", SongChoice::Birthday},
        {15, 3, "Hochzeitstag", SongChoice::Party},
        {15, 3, "ab", SongChoice::Party},
        {15, 3, "  ", SongChoice::Party},
        {15, 3, "x", SongChoice::None},
        {15, 3, "", SongChoice::None},
        // Only a to z are upper-cased: a dotless i is no "I".
        {15, 3, "B\u0131rthday", SongChoice::Party},
        {15, 3, "Geb\u00fcrt", SongChoice::Party},
        // Days next to the holidays keep the text's choice.
        {2, 1, "Geburtstag", SongChoice::Birthday},
        {31, 12, "Silvester", SongChoice::Party},
        {1, 2, "x", SongChoice::None},
        {2, 5, "Maifest", SongChoice::Party},
        {4, 10, "x", SongChoice::None},
        {23, 12, "#40", SongChoice::Birthday},
        {27, 12, "Feier", SongChoice::Party},
        {7, 12, "Feier", SongChoice::Party},
        {6, 11, "Feier", SongChoice::Party},
    };
    for (const ChoiceCase& c : cases)
        EXPECT_EQ(songChoice(c.tt, c.mm, c.gbt), c.expected)
            << c.tt << "." << c.mm << " " << c.gbt.toStdString();
}

// By themselves the four texts would give None, None, Party and Birthday, so each kind of text
// result is seen to be overridden.
TEST(SongChoice, HolidaysOverrideEveryText) {
    struct Holiday {
        int tt;
        int mm;
        SongChoice expected;
    };
    // These eight dates are all that songChoice() singles out. A holiday added there needs a row
    // here, and its neighbours a row in the test above.
    const Holiday holidays[] = {
        {1, 1, SongChoice::NewYear},     {1, 5, SongChoice::MayDay},
        {3, 10, SongChoice::UnityDay},   {7, 10, SongChoice::RepublicDay},
        {6, 12, SongChoice::Christmas},  {24, 12, SongChoice::Christmas},
        {25, 12, SongChoice::Christmas}, {26, 12, SongChoice::Christmas},
    };
    for (const Holiday& h : holidays) {
        for (const QString& text :
             {QString(), QString("x"), QString("Party"), QString("Geburtstag #30")})
            EXPECT_EQ(songChoice(h.tt, h.mm, text), h.expected)
                << h.tt << "." << h.mm << " " << text.toStdString();
    }
}

// The names are spelled out because the clip player is asked for them literally. The list is kept
// by hand, so a new choice needs its own line.
TEST(SongChoice, EveryChoiceHasItsClip) {
    EXPECT_EQ(clipName(SongChoice::None), QString());
    EXPECT_EQ(clipName(SongChoice::Birthday), "Geburtstag");
    EXPECT_EQ(clipName(SongChoice::Party), "Feiern");
    EXPECT_EQ(clipName(SongChoice::MayDay), "Kampf");
    EXPECT_EQ(clipName(SongChoice::UnityDay), "Deutschland");
    EXPECT_EQ(clipName(SongChoice::RepublicDay), "DDR");
    EXPECT_EQ(clipName(SongChoice::Christmas), "Weihnacht");
    EXPECT_EQ(clipName(SongChoice::NewYear), "Neujahr");
}

TEST(SongChoice, OwnSongOnlyForBirthdayAndPartyWithAPathLongerThanFourCharacters) {
    const QString song1 = "/m/birthday.mp3";
    const QString song2 = "/m/party.mp3";
    EXPECT_EQ(ownSongPath(SongChoice::Birthday, song1, song2), song1);
    EXPECT_EQ(ownSongPath(SongChoice::Party, song1, song2), song2);
    // The other song is set in this line and the next, which shows that it does not stand in for
    // an empty one.
    EXPECT_EQ(ownSongPath(SongChoice::Party, song1, ""), QString());
    EXPECT_EQ(ownSongPath(SongChoice::Birthday, "", song2), QString());
    // The limit from both sides: 4 characters are too few, 5 are enough.
    EXPECT_EQ(ownSongPath(SongChoice::Birthday, "a.mp", song2), QString());
    EXPECT_EQ(ownSongPath(SongChoice::Birthday, "a.mp3", song2), "a.mp3");
    // Both songs are long enough here, so the empty result can only come from the choice.
    for (SongChoice other : {SongChoice::None, SongChoice::MayDay, SongChoice::UnityDay,
                             SongChoice::RepublicDay, SongChoice::Christmas, SongChoice::NewYear})
        EXPECT_EQ(ownSongPath(other, song1, song2), QString()) << int(other);
}

} // namespace
} // namespace geburtstage
