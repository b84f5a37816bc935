// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gt_form.h"

#include "sound/system_sound.h"
#include "testing/gt_form_fixture.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include <memory>

namespace geburtstage {
namespace {

// Returns void because ASSERT_TRUE needs that; a failed open ends just this helper, and the
// calling test goes on. The bytes are flushed when file is destroyed at the return, so the form
// can read them afterwards.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Seconds of silence as an 8-bit mono WAVE file.
QByteArray silentWave(int seconds) {
    const quint32 rate = 8000;
    // One byte per sample, so five seconds give 40000 bytes.
    const quint32 size = rate * quint32(seconds);
    QByteArray bytes;
    auto u32 = [&](quint32 v) {
        v = qToLittleEndian(v);
        bytes.append(reinterpret_cast<const char*>(&v), 4);
    };
    auto u16 = [&](quint16 v) {
        v = qToLittleEndian(v);
        bytes.append(reinterpret_cast<const char*>(&v), 2);
    };
    bytes.append("RIFF");
    // Counts the bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples.
    u32(36 + size);
    bytes.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1);
    u32(rate);
    // Bytes per second; equal to the sample rate because one mono 8-bit frame is one byte.
    u32(rate);
    u16(1);
    u16(8);
    bytes.append("data");
    u32(size);
    // 8-bit WAVE samples are unsigned, so silence is the midpoint 128 and not 0.
    bytes.append(QByteArray(int(size), char(128)));
    return bytes;
}

class SongTest : public testing::Test, public GTFormFixture {
protected:
    SongTest() {
        clock.set(makeDateTime(2025, 6, 11, 9, 30));
        writeList({});
        writeFile(song1, "ID3 birthday song");
        writeFile(song2, "ID3 party song");
        writeFile(prog + "a.mp", "four characters");
        // A folder with a song's name: the path exists but is no file.
        QDir().mkpath(folder);
        form = makeGTForm();
    }

    // The paths below are built from this one, so it has to be declared before them.
    QString lieder = home.path() + "/Lieder/";
    QString song1 = lieder + "Geburtstag.mp3";
    QString song2 = lieder + "Party.mp3";
    QString folder = lieder + "Ordner.mp3";
    std::unique_ptr<TGTForm> form;
};

struct SongCase {
    const char* name;
    int tt;
    int mm;
    QString gbt;
    QString song1;
    QString song2;
    bool song1Unplayable;
    QStringList musicCalls;
    QStringList clipsPlayed;
};

// A holiday's date decides before the text does: 24.12. gives Weihnacht even for "Geburtstag Paul"
// with both songs set. Otherwise a birthday text looks to Song1 and a party text to Song2, and
// "Hochzeitstag" without Song2 gives the clip Feiern, not Song1. A one-character text is silent
// unless the date is a holiday.
TEST_F(SongTest, OwnSongFirstThenTheClipOfTheSameChoice) {
    const QString missing = lieder + "Fehlt.mp3";
    const SongCase cases[] = {
        {"own birthday song", 11, 6, "Anna #40", song1, "", false, {"open " + song1, "play"}, {}},
        {"party without Song2", 11, 6, "Hochzeitstag", song1, "", false, {}, {"Feiern"}},
        {"own party song",
         11,
         6,
         "Hochzeitstag",
         song1,
         song2,
         false,
         {"open " + song2, "play"},
         {}},
        {"holiday wins over the own song",
         24,
         12,
         "Geburtstag Paul",
         song1,
         song2,
         false,
         {},
         {"Weihnacht"}},
        {"Song1 file missing", 11, 6, "Geburtstag", missing, "", false, {}, {"Geburtstag"}},
        {"Song1 of four characters", 11, 6, "Geburtstag", "a.mp", "", false, {}, {"Geburtstag"}},
        {"Song1 a folder", 11, 6, "Geburtstag", folder, "", false, {}, {"Geburtstag"}},
        {"Song1 does not open",
         11,
         6,
         "Birthday",
         song1,
         "",
         true,
         {"open " + song1},
         {"Geburtstag"}},
        {"one character", 11, 6, "x", song1, song2, false, {}, {}},
        {"New Year without text", 1, 1, "", song1, song2, false, {}, {"Neujahr"}},
        {"Unity Day", 3, 10, "x", "", "", false, {}, {"Deutschland"}},
    };
    for (const SongCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The form lives through all rounds, so the records are emptied here; otherwise calls of
        // earlier cases would count again.
        clips = FakeClipPlayer();
        music = FakeMusicPlayer();
        if (c.song1Unplayable)
            music.unplayable.insert(song1);
        changeList([&](EventList& list) {
            list.Song1 = c.song1;
            list.Song2 = c.song2;
        });

        form->playlied(c.tt, c.mm, c.gbt);

        EXPECT_EQ(music.calls, c.musicCalls);
        EXPECT_EQ(clips.played, c.clipsPlayed);
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(SongTest, EveryEntryOfTodayPlaysInListOrderAndTheLaterClipCutsIn) {
    writeList({entry(0, "Geburtstag Anna"), entry(1, "Geburtstag Morgen"), entry(0, "Ben #30"),
               entry(0, "x")});
    // The form was built on the empty list, so the document has to read the new one.
    document->ladeini();

    form->anzeigen(true);

    // Anna and Ben each start the clip; tomorrow's entry and the one-character text add nothing. A
    // stop between the two plays would fail the comparison.
    EXPECT_EQ(clips.calls.mid(clips.calls.indexOf("play Geburtstag")),
              QStringList({"play Geburtstag", "play Geburtstag"}));

    clips = FakeClipPlayer();
    form->anzeigen(false);
    EXPECT_TRUE(clips.played.isEmpty());
}

// The real players on SDL's dummy driver: the clips are decoded and played
// in real time, silently.
class RealSongTest : public testing::Test, public GTFormFixture {
protected:
    RealSongTest() {
        clock.set(makeDateTime(2025, 6, 11, 9, 30));
        writeList({});
        form = std::make_unique<TGTForm>(openDocument(), clock, desktop, sound.clips(), player);
    }

    // Declared before player and form, which use it, so it is destroyed after them.
    SystemSound sound;
    MusicPlayer& player = sound.music();
    std::unique_ptr<TGTForm> form;
};

TEST_F(RealSongTest, OwnSongPlaysUntilMachausStopsAndClosesIt) {
    const QString song = home.path() + "/Lieder/Lied.mp3";
    writeFile(song, silentWave(5));
    changeList([&](EventList& list) { list.Song1 = song; });

    form->playlied(11, 6, "Geburtstag Anna");
    EXPECT_EQ(player.mode(), MusicPlayer::Mode::Playing);
    EXPECT_FALSE(system_sound::clipPlaying());

    form->machaus();
    EXPECT_EQ(player.mode(), MusicPlayer::Mode::NotOpen);
}

TEST_F(RealSongTest, AFileThatIsNoAudioGivesTheBuiltInClipWithoutAMessage) {
    const QString song = home.path() + "/Lieder/Kein Lied.mp3";
    writeFile(song, "Das ist kein Lied, sondern Text.\r\n");
    changeList([&](EventList& list) { list.Song2 = song; });

    form->playlied(11, 6, "Hochzeitstag");
    EXPECT_EQ(player.mode(), MusicPlayer::Mode::NotOpen);
    EXPECT_TRUE(system_sound::clipPlaying());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(RealSongTest, EveryBuiltInClipIsThereAndDecodes) {
    struct ClipCase {
        int tt;
        int mm;
        QString gbt;
        const char* clip;
    };
    const ClipCase cases[] = {
        {11, 6, "Geburtstag", "GEBURTSTAG"},
        {11, 6, "Feier", "FEIERN"},
        {1, 5, "", "KAMPF"},
        {3, 10, "", "DEUTSCHLAND"},
        {7, 10, "", "DDR"},
        {24, 12, "", "WEIHNACHT"},
        {1, 1, "", "NEUJAHR"},
    };
    for (const ClipCase& c : cases) {
        form->playlied(c.tt, c.mm, c.gbt);
        EXPECT_TRUE(system_sound::clipPlaying()) << c.clip;
        form->machaus();
        EXPECT_FALSE(system_sound::clipPlaying()) << c.clip;
    }
}

} // namespace
} // namespace geburtstage
