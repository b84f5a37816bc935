// The players of sound.h on SDL2_mixer.
//
// All calls come from the GUI thread. SDL's audio subsystem and device are started
// on the first sound and stopped again once nothing plays: an open device (and the
// ALSA hot-plug thread of the subsystem) wakes the CPU many times a second, and the
// programs idle for days. The mixer's "finished" callbacks run on the audio thread;
// they only post an idle check to the GUI thread, which closes the device when
// neither the clip channel nor the music sounds. A music file that is open but
// silent is let go before the device closes and loaded again from its path when it
// is played.
//
// Decoding a whole built-in clip takes longer than a listener forgives (resampling
// it to the device's rate most of all), so the first play of a clip starts from its
// first seconds alone, decoded in a few milliseconds. The whole clip is decoded
// right after, on the next turn of the event loop, and its rest is queued: when the
// head ends, the finished callback starts the rest inside the same mix, so the
// seam is not heard.
#include "platform/sound_sdl.h"
#include "platform/ogg_head.h"
#include "platform/sdl_mixer_library.h"
#include "platform/sound.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPointer>

#include <algorithm>
#include <atomic>
#include <list>
#include <utility>

namespace {

constexpr int clipChannel = 0;
// Decoded clips are large (a 30 s clip is about 5 MB): keep only the latest few.
constexpr std::size_t cachedClips = 2;
// About three seconds of the built-in clips.
constexpr qsizetype clipHeadBytes = 8192;
// The head's last samples were resampled without the ones that follow them: the
// whole clip takes over this many frames before the head's end.
constexpr Uint32 headOverlapFrames = 1024;

class Engine {
public:
    ~Engine() { shutdown(); }

    // Starts SDL audio and opens the device if needed. False when no device can be
    // opened at all (even the dummy driver failed): everything is then silent.
    bool acquire();
    // Closes the device and stops the audio subsystem (after freeing what needs it).
    void release();
    void shutdown();

    // Asks the GUI thread to check soon whether the device can close. Safe from any
    // thread.
    void scheduleIdleCheck();

    bool deviceOpen() const { return isOpen; }

    // Clips.
    void playClip(const QString& name);
    void stopClip();
    // From the finished callback, on the audio thread.
    void playRestOfClip();
    bool clipPlaying() const { return isOpen && sdl->Playing(clipChannel) != 0; }

    // Music.
    bool openMusic(const QString& path);
    void playMusic();
    MusicPlayer::Mode musicMode();
    void stopMusic();
    void closeMusic();
    QString musicError() const { return musicErrorText; }

private:
    const SdlMixer* sdl = nullptr; // loaded with the first sound
    bool subsystemUp = false;
    bool isOpen = false;
    bool fellBackToDummy = false;
    int openFrequency = 0;
    Uint16 openFormat = 0;
    int openChannels = 0;
    // Output format the cached clips were converted to.
    int cacheFrequency = 0;
    Uint16 cacheFormat = 0;
    int cacheChannels = 0;

    std::list<std::pair<QString, Mix_Chunk*>> clips; // most recently used first

    // A clip whose head sounds while the whole of it waits to be decoded.
    struct ClipStart {
        QString key;
        QByteArray bytes;
        Mix_Chunk* head = nullptr;
        Mix_Chunk* rest = nullptr; // points into the cached whole clip
    } clipStart;
    int clipStartCount = 0;
    // The rest, once decoded, until the audio thread takes it.
    std::atomic<Mix_Chunk*> queuedRest{nullptr};

    Mix_Music* music = nullptr;
    QByteArray musicStream; // the MP3 stream of a WAVE file, read by the music
    QString musicPath;
    QString musicErrorText;
    MusicPlayer::Mode mode = MusicPlayer::Mode::NotOpen;

    QPointer<QObject> poster;
    std::atomic<bool> checkPending{false};
    bool postRoutineAdded = false;

    bool openDevice();
    void idleCheck();
    void freeClips();
    // Frees the music handle but keeps the path and mode, so play() can load again.
    void parkMusic();
    void matchClipsToDevice();
    Mix_Chunk* cachedClip(const QString& key);
    void cacheClip(const QString& key, Mix_Chunk* chunk);
    Mix_Chunk* decodeClip(const QByteArray& bytes);
    // Stops the clip channel and forgets a clip that was still being started.
    void haltClip();
    void startFromHead(const QString& key, const QByteArray& bytes);
    void continueClip(int startCount);
    // Loads the file into music; false (with the mixer's error set) when it fails.
    bool loadMusic(const QString& path);
};

Engine& engine() {
    static Engine instance;
    return instance;
}

void SDLCALL onChannelFinished(int) {
    engine().playRestOfClip();
    engine().scheduleIdleCheck();
}
void SDLCALL onMusicFinished() {
    engine().scheduleIdleCheck();
}

void shutdownAtExit() {
    engine().shutdown();
}

bool Engine::openDevice() {
    if (!subsystemUp) {
        sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        subsystemUp = true;
    }
    if (sdl->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0)
        return false;
    isOpen = true;
    sdl->QuerySpec(&openFrequency, &openFormat, &openChannels);
    sdl->AllocateChannels(1);
    sdl->ReserveChannels(1);
    sdl->ChannelFinished(onChannelFinished);
    sdl->HookMusicFinished(onMusicFinished);
    return true;
}

bool Engine::acquire() {
    if (isOpen)
        return true;
    if (!sdl)
        sdl = sdlMixer();
    if (!sdl)
        return false;
    if (!poster && QCoreApplication::instance()) {
        poster = new QObject;
        poster->moveToThread(QCoreApplication::instance()->thread());
    }
    if (!postRoutineAdded) {
        qAddPostRoutine(shutdownAtExit);
        postRoutineAdded = true;
    }
    // SDL reads SDL_AUDIODRIVER itself; an environment variable wins over the hint.
    const bool driverChosen = qEnvironmentVariableIsSet("SDL_AUDIODRIVER");
    if (fellBackToDummy && !driverChosen)
        sdl->SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (openDevice())
        return true;
    release();
    if (driverChosen || fellBackToDummy)
        return false;
    // No sound card: play silently on the dummy driver, and say nothing.
    fellBackToDummy = true;
    sdl->SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (openDevice())
        return true;
    release();
    return false;
}

void Engine::release() {
    if (isOpen) {
        // Halting inside Mix_CloseAudio calls the callbacks: unhook them first.
        sdl->ChannelFinished(nullptr);
        sdl->HookMusicFinished(nullptr);
        haltClip();
        parkMusic();
        sdl->CloseAudio();
        isOpen = false;
    }
    if (subsystemUp) {
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
        subsystemUp = false;
    }
}

void Engine::shutdown() {
    haltClip();
    closeMusic();
    freeClips();
    release();
    if (sdl) {
        sdl->MixQuit();
        if (sdl->WasInit(SDL_INIT_EVERYTHING) == 0)
            sdl->Quit();
    }
    delete poster.data();
    checkPending = false;
}

void Engine::scheduleIdleCheck() {
    if (checkPending.exchange(true))
        return;
    QObject* target = poster.data();
    if (!target) {
        checkPending = false;
        return;
    }
    QMetaObject::invokeMethod(
        target, [this] { idleCheck(); }, Qt::QueuedConnection);
}

void Engine::idleCheck() {
    checkPending = false;
    if (!isOpen)
        return;
    if (sdl->Playing(clipChannel) || sdl->PlayingMusic())
        return;
    release();
}

void Engine::freeClips() {
    for (auto& [name, chunk] : clips)
        sdl->FreeChunk(chunk);
    clips.clear();
}

void Engine::parkMusic() {
    if (!music)
        return;
    sdl->FreeMusic(music);
    music = nullptr;
    musicStream.clear();
}

// The MP3 stream of a RIFF WAVE file whose format tag is 0x55 (as the programs'
// original clips are), or nothing. SDL's WAVE reader knows no MP3 inside WAVE, but
// the mixer plays the bare stream.
QByteArray mp3InsideWave(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return {};
    auto u32 = [&](qsizetype at) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
        return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    };
    bool mp3 = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32(at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 2 && body + 2 <= bytes.size()) {
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + body);
            mp3 = (p[0] | p[1] << 8) == 0x55;
        } else if (id == "data") {
            return mp3 ? bytes.mid(body, std::min(size, bytes.size() - body)) : QByteArray();
        }
        at = body + size + (size & 1);
    }
    return {};
}

// The resource below ":/clips/" whose base name is the name, in any letter case.
QString clipResource(const QString& name) {
    if (name.isEmpty())
        return {};
    QDirIterator it(QStringLiteral(":/clips"), QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).completeBaseName().compare(name, Qt::CaseInsensitive) == 0)
            return path;
    }
    return {};
}

void Engine::matchClipsToDevice() {
    if (cacheFrequency == openFrequency && cacheFormat == openFormat &&
        cacheChannels == openChannels)
        return;
    // Chunks are converted to the device's format when loaded.
    freeClips();
    cacheFrequency = openFrequency;
    cacheFormat = openFormat;
    cacheChannels = openChannels;
}

Mix_Chunk* Engine::cachedClip(const QString& key) {
    for (auto it = clips.begin(); it != clips.end(); ++it) {
        if (it->first == key) {
            clips.splice(clips.begin(), clips, it);
            return it->second;
        }
    }
    return nullptr;
}

void Engine::cacheClip(const QString& key, Mix_Chunk* chunk) {
    clips.emplace_front(key, chunk);
    while (clips.size() > cachedClips) {
        sdl->FreeChunk(clips.back().second);
        clips.pop_back();
    }
}

Mix_Chunk* Engine::decodeClip(const QByteArray& bytes) {
    SDL_RWops* rw = sdl->RWFromConstMem(bytes.constData(), int(bytes.size()));
    if (!rw)
        return nullptr;
    if (Mix_Chunk* chunk = sdl->LoadWAV_RW(rw, 1))
        return chunk;
    const QByteArray stream = mp3InsideWave(bytes);
    if (stream.isEmpty())
        return nullptr;
    return sdl->LoadWAV_RW(sdl->RWFromConstMem(stream.constData(), int(stream.size())), 1);
}

void Engine::haltClip() {
    ++clipStartCount;
    queuedRest = nullptr;
    if (isOpen)
        sdl->HaltChannel(clipChannel);
    if (clipStart.head)
        sdl->FreeChunk(clipStart.head);
    if (clipStart.rest)
        sdl->FreeChunk(clipStart.rest);
    clipStart = {};
}

void Engine::playClip(const QString& name) {
    haltClip();
    // Only a clip that exists opens the device.
    const QString path = clipResource(name);
    if (path.isEmpty() || !acquire()) {
        scheduleIdleCheck();
        return;
    }
    matchClipsToDevice();
    const QString key = name.toLower();
    if (Mix_Chunk* chunk = cachedClip(key)) {
        sdl->PlayChannelTimed(clipChannel, chunk, 0, -1);
    } else {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            startFromHead(key, file.readAll());
    }
    scheduleIdleCheck();
}

void Engine::startFromHead(const QString& key, const QByteArray& bytes) {
    const qsizetype headLength = oggHeadLength(bytes, clipHeadBytes);
    Mix_Chunk* head = headLength > 0 ? decodeClip(bytes.left(headLength)) : nullptr;
    const Uint32 overlapBytes =
        headOverlapFrames * Uint32(openChannels) * SDL_AUDIO_BITSIZE(openFormat) / 8;
    if (head && head->alen > overlapBytes && poster) {
        head->alen -= overlapBytes;
        clipStart = {key, bytes, head, nullptr};
        sdl->PlayChannelTimed(clipChannel, head, 0, -1);
        const int startCount = clipStartCount;
        QMetaObject::invokeMethod(
            poster.data(), [this, startCount] { continueClip(startCount); }, Qt::QueuedConnection);
        return;
    }
    if (head)
        sdl->FreeChunk(head);
    if (Mix_Chunk* chunk = decodeClip(bytes)) {
        cacheClip(key, chunk);
        sdl->PlayChannelTimed(clipChannel, chunk, 0, -1);
    }
}

void Engine::continueClip(int startCount) {
    if (startCount != clipStartCount || !isOpen || !clipStart.head)
        return;
    Mix_Chunk* whole = decodeClip(clipStart.bytes);
    clipStart.bytes.clear();
    if (!whole)
        return; // the head plays alone
    cacheClip(clipStart.key, whole);
    const Uint32 played = clipStart.head->alen;
    if (whole->alen <= played)
        return;
    clipStart.rest = sdl->QuickLoad_RAW(whole->abuf + played, whole->alen - played);
    if (!clipStart.rest)
        return;
    queuedRest = clipStart.rest;
    // On a machine so busy that the head has ended already, the rest follows late.
    if (!sdl->Playing(clipChannel))
        playRestOfClip();
}

void Engine::playRestOfClip() {
    if (Mix_Chunk* rest = queuedRest.exchange(nullptr))
        sdl->PlayChannelTimed(clipChannel, rest, 0, -1);
}

void Engine::stopClip() {
    haltClip();
    scheduleIdleCheck();
}

bool Engine::loadMusic(const QString& path) {
    // By content, not by extension (Mix_LoadMUS goes by the extension).
    SDL_RWops* rw = sdl->RWFromFile(QFile::encodeName(path).constData(), "rb");
    if (!rw)
        return false;
    music = sdl->LoadMUS_RW(rw, 1);
    if (music)
        return true;
    const QString error = QString::fromUtf8(sdl->GetError());
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.peek(4) == "RIFF") {
        // The stream is read while the music plays: keep it until the music is freed.
        musicStream = mp3InsideWave(file.readAll());
        if (!musicStream.isEmpty())
            music = sdl->LoadMUS_RW(
                sdl->RWFromConstMem(musicStream.constData(), int(musicStream.size())), 1);
        if (music)
            return true;
        musicStream.clear();
    }
    sdl->SetError("%s", error.toUtf8().constData());
    return false;
}

bool Engine::openMusic(const QString& path) {
    closeMusic();
    musicErrorText.clear();
    if (!acquire()) {
        musicErrorText = sdl ? QString::fromUtf8(sdl->GetError()) : sdlMixerLoadError();
        if (musicErrorText.isEmpty())
            musicErrorText = QStringLiteral("No audio device available");
        return false;
    }
    if (!loadMusic(path)) {
        musicErrorText = QString::fromUtf8(sdl->GetError());
        if (musicErrorText.isEmpty())
            musicErrorText = QStringLiteral("Unrecognized audio format");
        scheduleIdleCheck();
        return false;
    }
    musicPath = path;
    mode = MusicPlayer::Mode::Open;
    scheduleIdleCheck();
    return true;
}

void Engine::playMusic() {
    switch (musicMode()) {
    case MusicPlayer::Mode::NotOpen:
    case MusicPlayer::Mode::Playing:
        return;
    case MusicPlayer::Mode::Paused:
        if (isOpen && music) {
            sdl->ResumeMusic();
            mode = MusicPlayer::Mode::Playing;
            return;
        }
        break;
    case MusicPlayer::Mode::Open:
    case MusicPlayer::Mode::Stopped:
        break;
    }
    // A failure after the file was opened is ignored: the file just does not sound.
    mode = MusicPlayer::Mode::Stopped;
    if (!acquire()) {
        scheduleIdleCheck();
        return;
    }
    if (!music)
        loadMusic(musicPath);
    if (music && sdl->PlayMusic(music, 0) == 0)
        mode = MusicPlayer::Mode::Playing;
    scheduleIdleCheck();
}

MusicPlayer::Mode Engine::musicMode() {
    if (mode == MusicPlayer::Mode::Playing && !(isOpen && music && sdl->PlayingMusic()))
        mode = MusicPlayer::Mode::Stopped;
    return mode;
}

void Engine::stopMusic() {
    const MusicPlayer::Mode now = musicMode();
    if (now == MusicPlayer::Mode::NotOpen)
        return;
    if (now == MusicPlayer::Mode::Playing || now == MusicPlayer::Mode::Paused)
        sdl->HaltMusic();
    mode = MusicPlayer::Mode::Stopped;
    scheduleIdleCheck();
}

void Engine::closeMusic() {
    if (music) {
        sdl->HaltMusic();
        sdl->FreeMusic(music);
        music = nullptr;
    }
    musicStream.clear();
    musicPath.clear();
    mode = MusicPlayer::Mode::NotOpen;
    scheduleIdleCheck();
}

class SdlClipPlayer final : public ClipPlayer {
public:
    void playClip(const QString& name) override { engine().playClip(name); }
    void stopClip() override { engine().stopClip(); }
};

class SdlMusicPlayer final : public MusicPlayer {
public:
    bool open(const QString& path) override { return engine().openMusic(path); }
    QString errorText() const override { return engine().musicError(); }
    void play() override { engine().playMusic(); }
    Mode mode() const override { return engine().musicMode(); }
    void stop() override { engine().stopMusic(); }
    void close() override { engine().closeMusic(); }
};

} // namespace

ClipPlayer& systemClipPlayer() {
    static SdlClipPlayer player;
    return player;
}

MusicPlayer& systemMusicPlayer() {
    static SdlMusicPlayer player;
    return player;
}

namespace sound_sdl {

bool deviceOpen() {
    return engine().deviceOpen();
}
bool clipPlaying() {
    return engine().clipPlaying();
}
void shutdown() {
    engine().shutdown();
}

} // namespace sound_sdl
