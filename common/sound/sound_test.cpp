// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/clip_source.h"
#include "sound/sdl_mixer_library.h"
#include "sound/sound_failure.h"
#include "sound/system_sound.h"
#include "testing/fake_sound.h"
#include "testing/pcm_wave.h"
#include "testing/wait_for.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <dlfcn.h>
#include <functional>

namespace {

// RIFF numbers are little-endian.
void appendLittleEndian(QByteArray& bytes, quint32 value, int size) {
    // The lowest byte goes first: 44100 is 0xAC44, so size 4 appends 44 AC 00 00 and size 2
    // appends 44 AC.
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

// ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper: the
// calling test is marked as failed but runs on.
void writeWav(const QString& path, double seconds, bool silent = false) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pcmWave(seconds, silent));
}

// Silent MPEG-1 Layer III frames (mono, 44100 Hz, 128 kbit/s), 26 ms each.
QByteArray silentMp3(int frames) {
    // An unpadded frame is 144 * 128000 / 44100 bytes long, rounded down to 417. A frame holds
    // 1152 samples, so 20 frames last about 0.52 s.
    QByteArray frame(417, '\0');
    frame[0] = char(0xFF);
    // 0xFB stands for MPEG-1 Layer III without a checksum, 0x90 for 128 kbit/s at 44100 Hz without
    // padding, and 0xC0 for mono. The zeros after the header say that the frame carries no sound
    // data.
    frame[1] = char(0xFB);
    frame[2] = char(0x90);
    frame[3] = char(0xC0);
    return frame.repeated(frames);
}

// A RIFF WAVE file whose format tag 0x55 says it holds an MP3 stream, as the
// programs' original clips do.
QByteArray mp3Wave(const QByteArray& stream) {
    QByteArray bytes;
    auto u32 = [&](quint32 v) { appendLittleEndian(bytes, v, 4); };
    auto u16 = [&](quint16 v) { appendLittleEndian(bytes, v, 2); };
    bytes.append("RIFF");
    // The RIFF size counts what follows it: 4 for "WAVE", 8 + 30 for the format chunk, 8 for the
    // data chunk's header, and the stream. Twenty frames are 8340 bytes, which gives 8390.
    u32(4 + 8 + 30 + 8 + stream.size());
    bytes.append("WAVEfmt ");
    // The format chunk is 16 bytes of common fields, 2 for the size of the extra fields, and 12
    // for those fields. Adding a field means changing this number, the 12 below and the RIFF size
    // above.
    u32(30);
    u16(0x55);
    u16(1);
    u32(44100);
    // Bytes per second: 128 kbit/s divided by 8.
    u32(16000);
    u16(1);
    u16(0);
    u16(12); // MPEGLAYER3WAVEFORMAT's own fields follow
    u16(1);
    u32(2);
    // The block size is one frame, so it has to match the length that silentMp3() gives its
    // frames.
    u16(417);
    u16(1);
    u16(1393);
    bytes.append("data");
    u32(stream.size());
    bytes.append(stream);
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Threads of this process that SDL started (they are named "SDL...").
int sdlThreads() {
    int count = 0;
    // Linux lists each thread of the process as a directory here. A thread that ends between the
    // listing and the open only makes the open fail and is not counted.
    for (const QString& task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDL"))
            ++count;
    }
    return count;
}

// Whether the sound library is in the process now.
bool mixerLoaded() {
    // RTLD_NOLOAD gives a handle only if the library is already loaded. Such a handle adds a
    // reference, so it must be closed again, or the question itself would keep the library in the
    // process.
    void* handle = ::dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        ::dlclose(handle);
    return handle != nullptr;
}

// Restores SDL_AUDIODRIVER, which SDL reads again at each sound.
class DriverScope {
public:
    // An unset variable and an empty one both read as an empty array, so wasSet is kept to tell
    // them apart when restoring.
    DriverScope()
        : saved(qgetenv("SDL_AUDIODRIVER")), wasSet(qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) {}
    ~DriverScope() {
        if (wasSet)
            qputenv("SDL_AUDIODRIVER", saved);
        else
            qunsetenv("SDL_AUDIODRIVER");
    }

private:
    QByteArray saved;
    bool wasSet;
};

using Mode = MusicPlayer::Mode;

class SoundTest : public testing::Test {
protected:
    // Members are destroyed in reverse order: the players' engine goes first, and only then is the
    // directory with the files it may have open removed. The two references must follow sound,
    // which they are taken from.
    QTemporaryDir dir;
    SystemSound sound;
    MusicPlayer& music = sound.music();
    ClipPlayer& clips = sound.clips();

    QString file(const QString& name) const { return dir.filePath(name); }

    // The wait has to happen while sound still lives: once it is destroyed, deviceOpen() is false
    // whatever became of the device. It also means that the next test starts with the device
    // closed and can choose another driver.
    void TearDown() override {
        music.close();
        clips.stopClip();
        EXPECT_TRUE(waitFor([] { return !system_sound::deviceOpen(); }));
    }
};

TEST_F(SoundTest, MusicOpensPlaysStopsAndCloses) {
    writeWav(file("lied.wav"), 1.0);
    EXPECT_EQ(music.mode(), Mode::NotOpen);
    ASSERT_TRUE(music.open(file("lied.wav"))) << music.errorText().toStdString();
    EXPECT_EQ(music.mode(), Mode::Open);
    music.play();
    EXPECT_EQ(music.mode(), Mode::Playing);
    EXPECT_TRUE(system_sound::deviceOpen());
    music.stop();
    EXPECT_EQ(music.mode(), Mode::Stopped);
    music.close();
    EXPECT_EQ(music.mode(), Mode::NotOpen);
    EXPECT_TRUE(waitFor([] { return !system_sound::deviceOpen(); }));
}

// The file holds WAVE data under an MP3 name, so a loader that went by the extension would pick
// the wrong decoder.
TEST_F(SoundTest, MusicGoesByContentNotByExtension) {
    writeWav(file("lied.mp3"), 1.0);
    ASSERT_TRUE(music.open(file("lied.mp3"))) << music.errorText().toStdString();
    EXPECT_EQ(music.mode(), Mode::Open);
}

TEST_F(SoundTest, Mp3StreamsPlayBareOrInsideWave) {
    writeFile(file("lied.dat"), silentMp3(20));
    writeFile(file("welle.wav"), mp3Wave(silentMp3(20)));
    // welle.wav comes last, so it is the file still open when the replay after the loop needs its
    // stream again.
    for (const QString& name : {QStringLiteral("lied.dat"), QStringLiteral("welle.wav")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(music.open(file(name))) << music.errorText().toStdString();
        music.play();
        EXPECT_EQ(music.mode(), Mode::Playing);
        EXPECT_TRUE(waitFor([this] { return music.mode() == Mode::Stopped; }));
    }
    // Played again after the device closed, the stream is read anew.
    EXPECT_TRUE(waitFor([] { return !system_sound::deviceOpen(); }));
    music.play();
    EXPECT_EQ(music.mode(), Mode::Playing);
}

// What the user reads under "kann nicht abgespielt werden".
TEST_F(SoundTest, RefusedFilesSayWhyInGerman) {
    QFile ogg(QStringLiteral(":/clips/Anfang.ogg"));
    ASSERT_TRUE(ogg.open(QIODevice::ReadOnly));
    // The first 200 bytes keep the OggS signature but are too few to open as a sound, which makes
    // the file damaged and not unknown.
    writeFile(file("abgebrochen.ogg"), ogg.read(200));
    writeFile(file("text.wav"), "Das ist kein Lied, nur ein Text.\n");
    writeFile(file("leer.wav"), "");
    // Thirty bytes still include "RIFF" and "WAVE", all that the signature check looks at, so this
    // one counts as damaged too.
    writeFile(file("kaputt.wav"), pcmWave(1.0).left(30));
    const struct {
        const char* name;
        SoundFailure reason;
    } cases[] = {
        {"text.wav", SoundFailure::FormatUnknown}, {"abgebrochen.ogg", SoundFailure::FileDamaged},
        {"kaputt.wav", SoundFailure::FileDamaged}, {"leer.wav", SoundFailure::FileEmpty},
        {"fehlt.wav", SoundFailure::FileMissing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(music.open(file(c.name)));
        EXPECT_EQ(music.errorText(), soundFailureText(c.reason));
        EXPECT_EQ(music.mode(), Mode::NotOpen);
        // play() after a refused open must do nothing: the mode is NotOpen, and playMusic()
        // returns before it touches the device.
        music.play();
        EXPECT_EQ(music.mode(), Mode::NotOpen);
    }
}

TEST_F(SoundTest, FailedOpenClosesTheFileBefore) {
    writeWav(file("lied.wav"), 3.0);
    ASSERT_TRUE(music.open(file("lied.wav")));
    music.play();
    // openMusic() closes the old file before it tries the new one, so a failure leaves neither of
    // them open, even while the old one was playing.
    EXPECT_FALSE(music.open(file("fehlt.wav")));
    EXPECT_EQ(music.mode(), Mode::NotOpen);
}

// Loud samples in what SDL's disk driver wrote (44100 Hz, 16-bit, stereo), in seconds.
double loudSeconds(const QString& output) {
    QFile raw(output);
    // The file may not exist until the driver has opened it. The negative result lets a caller
    // that waits for some amount of sound simply go on waiting.
    if (!raw.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = raw.readAll();
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    qsizetype loud = 0;
    for (qsizetype i = 0; i < bytes.size() / 2; ++i)
        loud += std::abs(samples[i]) > 1000;
    // Left and right samples are counted separately, hence the division by two channels. A stereo
    // tone of 0.2 s has 17640 samples and gives at most 0.2; samples near the zero crossings are
    // below the threshold, so the result comes out lower.
    return double(loud) / (44100 * 2);
}

// The disk driver writes what would be heard: of the long file, hardly anything.
TEST_F(SoundTest, SecondOpenReplacesTheFirst) {
    DriverScope scope;
    const QString output = file("ausgabe.raw");
    // SDL reads these variables when it opens the audio, so they must be set before the first call
    // that makes the engine acquire the device.
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());
    writeWav(file("lang.wav"), 5.0);
    writeWav(file("kurz.wav"), 0.2);
    ASSERT_TRUE(music.open(file("lang.wav")));
    music.play();
    ASSERT_EQ(music.mode(), Mode::Playing);
    ASSERT_TRUE(music.open(file("kurz.wav")));
    EXPECT_EQ(music.mode(), Mode::Open);
    music.play();
    EXPECT_EQ(music.mode(), Mode::Playing);
    EXPECT_TRUE(waitFor([this] { return music.mode() == Mode::Stopped; }));
    // The output is read only after the device has closed, when the driver has written everything.
    EXPECT_TRUE(waitFor([] { return !system_sound::deviceOpen(); }));
    // DriverScope restores only SDL_AUDIODRIVER, so the output file is unset by hand.
    qunsetenv("SDL_DISKAUDIOFILE");
    const double loud = loudSeconds(output);
    // The lower bound shows that the short file was heard. The upper one leaves room for what
    // sounded of the long file before the second open, yet stays far below its 5 s.
    EXPECT_GT(loud, 0.05);
    EXPECT_LT(loud, 1.5);
}

TEST_F(SoundTest, ShortFileStopsByItselfAndTheDeviceCloses) {
    writeWav(file("kurz.wav"), 0.2);
    ASSERT_TRUE(music.open(file("kurz.wav")));
    music.play();
    EXPECT_EQ(music.mode(), Mode::Playing);
    // The audio thread names itself once it runs.
    EXPECT_TRUE(waitFor([] { return sdlThreads() > 0; }));
    EXPECT_TRUE(waitFor([this] { return music.mode() == Mode::Stopped; }));
    EXPECT_TRUE(waitFor([] { return !system_sound::deviceOpen(); }));
    EXPECT_EQ(sdlThreads(), 0) << "an idle program keeps no audio thread";
    EXPECT_FALSE(mixerLoaded()) << "nor the sound library";
    // Still open as far as the caller is concerned: it plays again from the start.
    EXPECT_EQ(music.mode(), Mode::Stopped);
    // The music was freed along with the device, so playMusic() acquires the device again and
    // reloads the file from the path it kept.
    music.play();
    EXPECT_EQ(music.mode(), Mode::Playing);
    EXPECT_TRUE(waitFor([this] { return music.mode() == Mode::Stopped; }));
}

TEST_F(SoundTest, OpenFileThatIsNotPlayedLetsTheDeviceClose) {
    writeWav(file("lied.wav"), 0.5);
    ASSERT_TRUE(music.open(file("lied.wav")));
    // Opening needs the device to load the file, but openMusic() ends by scheduling an idle check,
    // which closes the device when no play() follows. The mode stays Open.
    EXPECT_TRUE(waitFor([] { return !system_sound::deviceOpen(); }));
    EXPECT_EQ(music.mode(), Mode::Open);
    music.play();
    EXPECT_EQ(music.mode(), Mode::Playing);
    EXPECT_TRUE(system_sound::deviceOpen());
}

TEST_F(SoundTest, StopWhenOpenAndStopWhenNotOpen) {
    // Without a file, stop() leaves the mode at NotOpen; with one that never played, it still
    // moves from Open to Stopped.
    music.stop();
    EXPECT_EQ(music.mode(), Mode::NotOpen);
    writeWav(file("lied.wav"), 0.5);
    ASSERT_TRUE(music.open(file("lied.wav")));
    music.stop();
    EXPECT_EQ(music.mode(), Mode::Stopped);
    music.close();
    music.close();
    EXPECT_EQ(music.mode(), Mode::NotOpen);
}

TEST_F(SoundTest, ClipIsFoundInAnyLetterCase) {
    clips.playClip("langerton");
    EXPECT_TRUE(system_sound::clipPlaying());
    clips.stopClip();
    EXPECT_FALSE(system_sound::clipPlaying());
    clips.playClip("Kurz");
    EXPECT_TRUE(system_sound::clipPlaying());
    EXPECT_TRUE(waitFor([] { return !system_sound::clipPlaying(); }));
    EXPECT_TRUE(waitFor([] { return !system_sound::deviceOpen(); }));
}

TEST_F(SoundTest, ClipOfMp3InsideWavePlays) {
    clips.playClip("MP3WELLE");
    EXPECT_TRUE(system_sound::clipPlaying());
    EXPECT_TRUE(waitFor([] { return !system_sound::clipPlaying(); }));
}

TEST_F(SoundTest, SecondClipCutsTheFirst) {
    clips.playClip("LANGERTON"); // 3 s
    ASSERT_TRUE(system_sound::clipPlaying());
    clips.playClip("KURZ"); // 0.2 s
    EXPECT_TRUE(system_sound::clipPlaying());
    EXPECT_TRUE(waitFor([] { return !system_sound::clipPlaying(); }));
}

TEST_F(SoundTest, UnknownClipPlaysNothing) {
    clips.playClip("Geburtstag");
    EXPECT_FALSE(system_sound::clipPlaying());
    clips.playClip("");
    EXPECT_FALSE(system_sound::clipPlaying());
    // Checked without waiting: an unknown name must not open the device in the first place.
    EXPECT_FALSE(system_sound::deviceOpen());
    clips.stopClip();
}

TEST_F(SoundTest, ClipAndMusicSoundTogether) {
    writeWav(file("lied.wav"), 2.0);
    ASSERT_TRUE(music.open(file("lied.wav")));
    music.play();
    clips.playClip("LangerTon");
    EXPECT_EQ(music.mode(), Mode::Playing);
    EXPECT_TRUE(system_sound::clipPlaying());
    // The clip has its own voice beside the mixer's music, so silencing one must leave the other
    // playing.
    clips.stopClip();
    EXPECT_EQ(music.mode(), Mode::Playing);
    music.stop();
    EXPECT_EQ(music.mode(), Mode::Stopped);
}

TEST_F(SoundTest, KillStillEndsTheProgram) {
    clips.playClip("KURZ");
    ASSERT_TRUE(system_sound::deviceOpen());
    // SDL can install handlers for these signals when it starts, which would turn them into events
    // of its own. They are looked up while the device is open, hence with SDL running; the null
    // argument makes sigaction() only report the current handler.
    struct sigaction action {};
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL);
    ASSERT_EQ(sigaction(SIGINT, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL);
}

TEST_F(SoundTest, WithoutDriverChosenEverythingStillWorks) {
    // The scope puts the variable back even when an assertion leaves the test early.
    DriverScope scope;
    qunsetenv("SDL_AUDIODRIVER");
    writeWav(file("kurz.wav"), 0.2);
    ASSERT_TRUE(music.open(file("kurz.wav"))) << music.errorText().toStdString();
    music.play();
    EXPECT_EQ(music.mode(), Mode::Playing);
    EXPECT_TRUE(waitFor([this] { return music.mode() == Mode::Stopped; }));
    clips.playClip("kurz");
    EXPECT_TRUE(system_sound::clipPlaying());
    EXPECT_TRUE(waitFor([] { return !system_sound::deviceOpen(); }));
}

// SDL's disk driver writes what would be heard: the long tone is cut off by the
// short one, so only a little of it is in the output.
TEST_F(SoundTest, CutClipIsCutInTheOutput) {
    DriverScope scope;
    const QString output = file("ausgabe.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());
    clips.playClip("LangerTon"); // 3 s of tone
    ASSERT_TRUE(system_sound::clipPlaying());
    // Some of the tone is out before the short clip cuts it.
    ASSERT_TRUE(waitFor([&] { return loudSeconds(output) > 0.1; }));
    clips.playClip("KURZ"); // 0.2 s
    EXPECT_TRUE(waitFor([] { return !system_sound::deviceOpen(); }));
    qunsetenv("SDL_DISKAUDIOFILE");

    const double loud = loudSeconds(output);
    // More than 0.1 s was already written before the cut, so this bound holds if the output is
    // intact. Uncut, the 3 s tone would go beyond the upper one.
    EXPECT_GT(loud, 0.05);
    EXPECT_LT(loud, 1.5);
}

// The samples without the silence before and after the sound.
QByteArray withoutSilenceAround(const QByteArray& bytes) {
    // This trims bytes, not samples: if the first sound sample is 0x1200, its low byte is zero and
    // goes too. Both sides of a comparison must therefore be trimmed this way. Data that is all
    // zeros gives an empty array.
    qsizetype first = 0;
    qsizetype end = bytes.size();
    while (first < end && bytes[first] == 0)
        ++first;
    while (end > first && bytes[end - 1] == 0)
        --end;
    return bytes.mid(first, end - first);
}

// What the disk driver wrote, without the silence before and after the sound.
QByteArray soundWritten(const QString& output) {
    QFile raw(output);
    if (!raw.open(QIODevice::ReadOnly))
        return {};
    return withoutSilenceAround(raw.readAll());
}

// The whole clip decoded at once, in the format the players open the device in.
QByteArray wholeClip(const QString& resource) {
    QFile clip(resource);
    if (!clip.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = clip.readAll();
    SdlMixerLibrary library;
    const SdlMixer* sdl = library.functions();
    if (!sdl || sdl->InitSubSystem(SDL_INIT_AUDIO) != 0)
        return {};
    QByteArray samples;
    // The mixer converts a clip to the format of the open device, so the device has to be open
    // before the clip is decoded, and its format must equal the players' for the bytes to be
    // comparable.
    if (sdl->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) == 0) {
        if (Mix_Chunk* chunk = decodeClip(*sdl, bytes)) {
            // This constructor copies the samples, so they outlive the chunk freed on the next
            // line.
            samples = QByteArray(reinterpret_cast<const char*>(chunk->abuf), chunk->alen);
            sdl->FreeChunk(chunk);
        }
        sdl->CloseAudio();
    }
    sdl->QuitSubSystem(SDL_INIT_AUDIO);
    sdl->Quit();
    return samples;
}

// The first play starts from the clip's head and hands over to the whole clip: a
// gap or a step at the seam would make the output differ from the whole clip.
TEST_F(SoundTest, ClipStartedFromItsHeadSoundsAsTheWholeClip) {
    DriverScope scope;
    const QString output = file("ausgabe.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());
    qputenv("SDL_DISKAUDIODELAY", "10"); // four times as fast as heard
    clips.playClip("Anfang");            // 6 s
    ASSERT_TRUE(system_sound::clipPlaying());
    EXPECT_TRUE(waitFor([] { return !system_sound::deviceOpen(); }));
    qunsetenv("SDL_DISKAUDIODELAY");
    qunsetenv("SDL_DISKAUDIOFILE");
    // The output is read before wholeClip() opens a device of its own, with the disk driver still
    // chosen.
    const QByteArray written = soundWritten(output);
    const QByteArray whole = withoutSilenceAround(wholeClip(":/clips/Anfang.ogg"));
    // Five seconds at 44100 frames of 4 bytes (two 16-bit samples) are 882000 bytes. Without this
    // check, two empty arrays would compare equal and the test would pass on silence.
    EXPECT_GT(written.size(), 44100 * 4 * 5);
    EXPECT_TRUE(written == whole);
}

// The fakes the window tests use follow the same rules.
TEST(FakeSound, MusicModesAndFailures) {
    FakeMusicPlayer music;
    EXPECT_EQ(music.mode(), Mode::NotOpen);
    ASSERT_TRUE(music.open("/a.mp3"));
    EXPECT_EQ(music.mode(), Mode::Open);
    music.play();
    EXPECT_EQ(music.mode(), Mode::Playing);
    music.finish();
    EXPECT_EQ(music.mode(), Mode::Stopped);
    music.failOpen("kaputt");
    EXPECT_FALSE(music.open("/b.mp3"));
    EXPECT_EQ(music.errorText(), "kaputt");
    EXPECT_EQ(music.mode(), Mode::NotOpen);
    // calls also records the open that failed, while opened lists only the files that did open.
    EXPECT_EQ(music.calls, QStringList({"open /a.mp3", "play", "open /b.mp3"}));
    EXPECT_EQ(music.opened, QStringList{"/a.mp3"});
}

TEST(FakeSound, ClipsRecordedAndUnknownOnesSilent) {
    FakeClipPlayer clips;
    clips.known = {"GEBURTSTAG"};
    clips.playClip("Geburtstag");
    EXPECT_EQ(clips.playing, "Geburtstag");
    clips.playClip("Fehlt");
    // A name that is not known still ends the clip before it, so nothing is left playing.
    EXPECT_TRUE(clips.playing.isEmpty());
    clips.stopClip();
    // played keeps each name as the caller wrote it, whether or not it is known; the match with
    // known ignores letter case.
    EXPECT_EQ(clips.played, QStringList({"Geburtstag", "Fehlt"}));
    EXPECT_EQ(clips.calls, QStringList({"play Geburtstag", "play Fehlt", "stop"}));
    EXPECT_EQ(clips.stops, 1);
}

} // namespace
