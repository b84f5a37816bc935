// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound file of MusicPlayer, as the mixer's music. A file that is open but
// silent is let go when the device closes and loaded again from its path when it
// is played.
#include "sound/mp3_in_wave.h"
#include "sound/sdl_mixer_library.h"
#include "sound/sound_engine.h"
#include "sound/sound_failure.h"

#include <QFile>

bool SoundEngine::loadMusic(const QString& path) {
    const SdlMixer& sdl = device.sdl();
    // By content, not by extension (Mix_LoadMUS goes by the extension).
    SDL_RWops* rw = sdl.RWFromFile(QFile::encodeName(path).constData(), "rb");
    if (!rw)
        return false;
    music = sdl.LoadMUS_RW(rw, 1);
    if (music)
        return true;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.peek(4) == "RIFF") {
        // The stream is read while the music plays: keep it until the music is freed.
        musicStream = mp3InsideWave(file.readAll());
        if (!musicStream.isEmpty())
            music = sdl.LoadMUS_RW(
                sdl.RWFromConstMem(musicStream.constData(), int(musicStream.size())), 1);
        if (music)
            return true;
        musicStream.clear();
    }
    return false;
}

void SoundEngine::parkMusic() {
    if (!music)
        return;
    device.sdl().FreeMusic(music);
    music = nullptr;
    musicStream.clear();
}

bool SoundEngine::openMusic(const QString& path) {
    closeMusic();
    musicErrorText.clear();
    if (!acquire()) {
        musicErrorText = soundFailureText(device.failure());
        return false;
    }
    if (!loadMusic(path)) {
        musicErrorText = soundFailureText(refusedFileFailure(refusedSoundFile(path)));
        scheduleIdleCheck();
        return false;
    }
    musicPath = path;
    mode = MusicPlayer::Mode::Open;
    scheduleIdleCheck();
    return true;
}

void SoundEngine::playMusic() {
    switch (musicMode()) {
    case MusicPlayer::Mode::NotOpen:
    case MusicPlayer::Mode::Playing:
        return;
    case MusicPlayer::Mode::Paused:
        if (device.isOpen() && music) {
            device.sdl().ResumeMusic();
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
    if (music && device.sdl().PlayMusic(music, 0) == 0)
        mode = MusicPlayer::Mode::Playing;
    scheduleIdleCheck();
}

MusicPlayer::Mode SoundEngine::musicMode() {
    if (mode == MusicPlayer::Mode::Playing &&
        !(device.isOpen() && music && device.sdl().PlayingMusic()))
        mode = MusicPlayer::Mode::Stopped;
    return mode;
}

void SoundEngine::stopMusic() {
    const MusicPlayer::Mode now = musicMode();
    if (now == MusicPlayer::Mode::NotOpen)
        return;
    if (device.isOpen() && music)
        device.sdl().HaltMusic();
    mode = MusicPlayer::Mode::Stopped;
    scheduleIdleCheck();
}

void SoundEngine::closeMusic() {
    forgetMusic();
    scheduleIdleCheck();
}

void SoundEngine::forgetMusic() {
    if (music) {
        device.sdl().HaltMusic();
        parkMusic();
    }
    musicPath.clear();
    mode = MusicPlayer::Mode::NotOpen;
}
