// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/system_sound.h"

#include "sound/sound_engine.h"

#include <cstdlib>

namespace {

// Not an owner: it only lets the exit handler and the test functions below reach the engine of the
// living SystemSound.
SoundEngine* livingEngine = nullptr;

void endAtExit() {
    if (livingEngine)
        livingEngine->shutdown();
}

// Both player classes hold a plain reference, so the engine must outlive them. SystemSound
// declares it before the players, and it is therefore destroyed after them.
class SdlClipPlayer final : public ClipPlayer {
public:
    explicit SdlClipPlayer(SoundEngine& engine) : engine(engine) {}
    void playClip(const QString& name) override { engine.playClip(name); }
    void stopClip() override { engine.stopClip(); }

private:
    SoundEngine& engine;
};

class SdlMusicPlayer final : public MusicPlayer {
public:
    explicit SdlMusicPlayer(SoundEngine& engine) : engine(engine) {}
    bool open(const QString& path) override { return engine.openMusic(path); }
    QString errorText() const override { return engine.musicError(); }
    void play() override { engine.playMusic(); }
    Mode mode() const override { return engine.musicMode(); }
    void stop() override { engine.stopMusic(); }
    void close() override { engine.closeMusic(); }

private:
    SoundEngine& engine;
};

} // namespace

SystemSound::SystemSound()
    : engine(std::make_unique<SoundEngine>()), clipPlayer(std::make_unique<SdlClipPlayer>(*engine)),
      musicPlayer(std::make_unique<SdlMusicPlayer>(*engine)) {
    // Registered before main routes the session's end, so it runs after that end.
    static const bool registered = std::atexit(endAtExit) == 0;
    Q_UNUSED(registered);
    // The static above registers the handler once per process, however many SystemSounds are made
    // in turn. The handler reads this pointer only when it runs, so it ends whichever engine lives
    // then.
    livingEngine = engine.get();
}

SystemSound::~SystemSound() {
    // Cleared before the members are destroyed; otherwise endAtExit() would call shutdown() on a
    // deleted engine.
    livingEngine = nullptr;
}

ClipPlayer& SystemSound::clips() {
    return *clipPlayer;
}

MusicPlayer& SystemSound::music() {
    return *musicPlayer;
}

namespace system_sound {

bool deviceOpen() {
    return livingEngine && livingEngine->deviceOpen();
}
bool clipPlaying() {
    return livingEngine && livingEngine->clipPlaying();
}

} // namespace system_sound
