// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace geburtstage {

// Which sound an event of today gets. The values are those the event list's
// users know from the help text.
enum class SongChoice {
    None = 0,
    Birthday = 1,
    Party = 2,
    MayDay = 3,
    UnityDay = 4,
    RepublicDay = 5,
    Christmas = 6,
    NewYear = 7,
};

// From the entry's raw text (a "#" or "GEBURT"/"BIRTH" in any letter case makes a
// birthday, any other text of two or more characters a party), then overridden by
// the holidays of the day and month whatever the text says.
SongChoice songChoice(int tt, int mm, const QString& gbt);

// The built-in clip of a choice, as the clip player is asked for it; empty for None.
QString clipName(SongChoice choice);

// The user's own song tried before the clip: Song1 for a birthday, Song2 for a
// party, only when the path has more than 4 characters; empty otherwise. Whether
// the file exists is left to the caller.
QString ownSongPath(SongChoice choice, const QString& song1, const QString& song2);

} // namespace geburtstage
