// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/system_sound.h"
#include "testing/fake_sound.h"
#include "testing/pcm_wave.h"
#include "testing/wait_for.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// The window tests run against the fakes; these rules hold for the SDL players and
// the fakes alike, so what a window test shows also holds with real sound.
namespace {

using Mode = MusicPlayer::Mode;

// One pair of players and the means to give them files and to watch their clips.
class SoundSubject {
public:
    virtual ~SoundSubject() = default;
    virtual MusicPlayer& music() = 0;
    virtual ClipPlayer& clips() = 0;
    // A file the music player opens; each call gives another one.
    virtual QString playableFile() = 0;
    // A file the music player refuses.
    virtual QString unplayableFile() = 0;
    virtual bool clipSounds() = 0;
};

class SdlSubject : public SoundSubject {
public:
    // Waits for the device because closing and stopping do not release it themselves: the engine
    // does that in a check queued on the event loop. The next test then starts with the device
    // closed.
    ~SdlSubject() override {
        music().close();
        clips().stopClip();
        EXPECT_TRUE(waitFor([] { return !system_sound::deviceOpen(); }));
    }
    MusicPlayer& music() override { return sound.music(); }
    ClipPlayer& clips() override { return sound.clips(); }
    QString playableFile() override { return write(pcmWave(0.5, true)); }
    // Plain text under a .wav name: the content has to make the open fail, not the name.
    QString unplayableFile() override { return write("kein Klang"); }
    bool clipSounds() override { return system_sound::clipPlaying(); }

private:
    SystemSound sound;
    QTemporaryDir dir;
    int files = 0;

    // The counter gives each call a path of its own (1.wav, 2.wav), so a second file does not
    // overwrite one that is still open.
    QString write(const QByteArray& bytes) {
        const QString path = dir.filePath(QString::number(++files) + ".wav");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }
};

class FakeSubject : public SoundSubject {
public:
    // The mixed case matters: the tests also ask for "langerton". The SDL players have no such
    // list and need a clip of that name among the resources.
    FakeSubject() { fakeClips.known = {"KURZ", "LangerTon"}; }
    MusicPlayer& music() override { return fakeMusic; }
    ClipPlayer& clips() override { return fakeClips; }
    QString playableFile() override { return "/lieder/" + QString::number(++files) + ".wav"; }
    // Registers the path as unplayable before handing it out. Unlike playableFile(), it gives the
    // same path at each call.
    QString unplayableFile() override {
        fakeMusic.unplayable.insert("/lieder/kaputt.wav");
        return "/lieder/kaputt.wav";
    }
    bool clipSounds() override { return !fakeClips.playing.isEmpty(); }

private:
    FakeMusicPlayer fakeMusic;
    FakeClipPlayer fakeClips;
    int files = 0;
};

using SubjectFactory = std::unique_ptr<SoundSubject> (*)();

std::unique_ptr<SoundSubject> sdlPlayers() {
    return std::make_unique<SdlSubject>();
}
std::unique_ptr<SoundSubject> fakePlayers() {
    return std::make_unique<FakeSubject>();
}

class SoundContract : public testing::TestWithParam<SubjectFactory> {
protected:
    // GetParam() gives the factory and the second pair of parentheses calls it. The subject must
    // stay declared first, since music and clips are references into it and members are
    // initialised in order of declaration.
    std::unique_ptr<SoundSubject> subject = GetParam()();
    MusicPlayer& music = subject->music();
    ClipPlayer& clips = subject->clips();
};

TEST_P(SoundContract, MusicGoesThroughItsModes) {
    EXPECT_EQ(music.mode(), Mode::NotOpen);
    ASSERT_TRUE(music.open(subject->playableFile())) << music.errorText().toStdString();
    EXPECT_EQ(music.mode(), Mode::Open);
    music.play();
    EXPECT_EQ(music.mode(), Mode::Playing);
    music.stop();
    EXPECT_EQ(music.mode(), Mode::Stopped);
    // No new open() in between: a stopped file is still open and can be played again.
    music.play();
    EXPECT_EQ(music.mode(), Mode::Playing);
    music.close();
    EXPECT_EQ(music.mode(), Mode::NotOpen);
}

TEST_P(SoundContract, NothingHappensWithoutAFile) {
    music.play();
    EXPECT_EQ(music.mode(), Mode::NotOpen);
    music.stop();
    EXPECT_EQ(music.mode(), Mode::NotOpen);
    music.close();
    // A second close() in a row must change nothing.
    music.close();
    EXPECT_EQ(music.mode(), Mode::NotOpen);
}

TEST_P(SoundContract, FailedOpenGivesAReasonAndClosesTheFileBefore) {
    ASSERT_TRUE(music.open(subject->playableFile()));
    music.play();
    // The refused file must also cost the one that plays: the mode goes from Playing to NotOpen
    // instead of staying with the old file.
    EXPECT_FALSE(music.open(subject->unplayableFile()));
    EXPECT_FALSE(music.errorText().isEmpty());
    EXPECT_EQ(music.mode(), Mode::NotOpen);
}

TEST_P(SoundContract, SecondOpenReplacesThePlayingFile) {
    ASSERT_TRUE(music.open(subject->playableFile()));
    music.play();
    ASSERT_TRUE(music.open(subject->playableFile()));
    // Open, not Playing: the new file waits for its own play(), whatever the one before was doing.
    EXPECT_EQ(music.mode(), Mode::Open);
}

TEST_P(SoundContract, ClipsAreFoundInAnyCaseAndStopped) {
    clips.playClip("langerton");
    EXPECT_TRUE(subject->clipSounds());
    clips.stopClip();
    // Checked without waiting: the clip has to be silent when stopClip() returns, even if the
    // device closes later.
    EXPECT_FALSE(subject->clipSounds());
    clips.stopClip();
    EXPECT_FALSE(subject->clipSounds());
}

TEST_P(SoundContract, UnknownClipSilencesTheOneThatPlays) {
    clips.playClip("LangerTon");
    // If nothing sounded here, the silence checked below would prove nothing, so the test ends at
    // once.
    ASSERT_TRUE(subject->clipSounds());
    // The engine halts the old clip before it looks up the new name, so a name without a clip
    // leaves silence.
    clips.playClip("Fehlt");
    EXPECT_FALSE(subject->clipSounds());
    clips.playClip("");
    EXPECT_FALSE(subject->clipSounds());
}

// Runs each test once per factory, under names such as
// Players/SoundContract.NothingHappensWithoutAFile/Sdl.
INSTANTIATE_TEST_SUITE_P(Players, SoundContract, testing::Values(&sdlPlayers, &fakePlayers),
                         [](const testing::TestParamInfo<SubjectFactory>& info) {
                             return std::string(info.param == &sdlPlayers ? "Sdl" : "Fake");
                         });

} // namespace
