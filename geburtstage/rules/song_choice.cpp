// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "song_choice.h"

namespace geburtstage {

namespace {

// Only a to z change: the lists were written on a system whose upper-casing
// left every other letter alone.
QString upperAscii(const QString& text) {
    QString upper = text;
    // Changes the local copy only; the caller's text keeps its letters.
    for (QChar& c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return upper;
}

// The birthday test comes before the length test, so a single "#" is a birthday although one
// character is otherwise too short for a sound.
SongChoice choiceFromText(const QString& gbt) {
    const QString upper = upperAscii(gbt);
    if (gbt.contains(u'#') || upper.contains(QLatin1String("GEBURT")) ||
        upper.contains(QLatin1String("BIRTH")))
        return SongChoice::Birthday;
    // Spaces count as characters too: two blanks make a party.
    if (gbt.size() >= 2)
        return SongChoice::Party;
    return SongChoice::None;
}

} // namespace

// The dates are tested before the text is looked at, so "Geburtstag #30" on 24.12. gives
// Christmas. A new holiday belongs above the last return.
SongChoice songChoice(int tt, int mm, const QString& gbt) {
    if (mm == 1 && tt == 1)
        return SongChoice::NewYear;
    if (mm == 5 && tt == 1)
        return SongChoice::MayDay;
    if (mm == 10 && tt == 3)
        return SongChoice::UnityDay;
    if (mm == 10 && tt == 7)
        return SongChoice::RepublicDay;
    if (mm == 12 && (tt == 6 || tt == 24 || tt == 25 || tt == 26))
        return SongChoice::Christmas;
    return choiceFromText(gbt);
}

QString clipName(SongChoice choice) {
    // There is no default, so a compiler that checks switches can warn when a new choice has no
    // name here. The return at the end serves values outside the enum.
    switch (choice) {
    case SongChoice::None:
        return {};
    case SongChoice::Birthday:
        return QStringLiteral("Geburtstag");
    case SongChoice::Party:
        return QStringLiteral("Feiern");
    case SongChoice::MayDay:
        return QStringLiteral("Kampf");
    case SongChoice::UnityDay:
        return QStringLiteral("Deutschland");
    case SongChoice::RepublicDay:
        return QStringLiteral("DDR");
    case SongChoice::Christmas:
        return QStringLiteral("Weihnacht");
    case SongChoice::NewYear:
        return QStringLiteral("Neujahr");
    }
    return {};
}

QString ownSongPath(SongChoice choice, const QString& song1, const QString& song2) {
    QString song;
    if (choice == SongChoice::Birthday)
        song = song1;
    else if (choice == SongChoice::Party)
        song = song2;
    // The other choices leave the song empty and fail the same length test. "a.mp" has 4
    // characters and is dropped, "a.mp3" has 5 and passes.
    return song.size() > 4 ? song : QString();
}

} // namespace geburtstage
