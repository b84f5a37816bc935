// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/clip_cache.h"
#include "sound/clip_voice.h"
#include "sound/sound.h"
#include "sound/sound_device.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>

struct _Mix_Music;

// What the players of sound.h do, on SDL2_mixer: one built-in clip at a time on
// the clip voice, and one sound file as the mixer's music. The device is opened by
// a sound and closed, with everything loaded for it, once the GUI thread sees
// nothing play. The audio thread only tells the GUI thread that a sound ended.
// GUI thread only; at most one engine at a time, since SDL's audio is global.
class SoundEngine {
public:
    SoundEngine();
    ~SoundEngine();
    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;

    // Silences everything and lets the device and libraries go; a later sound
    // opens them again.
    void shutdown();
    bool deviceOpen() const { return device.isOpen(); }

    void playClip(const QString& name);
    void stopClip();
    bool clipPlaying() const { return voice.sounding(); }

    bool openMusic(const QString& path);
    QString musicError() const { return musicErrorText; }
    void playMusic();
    MusicPlayer::Mode musicMode();
    void stopMusic();
    void closeMusic();

private:
    SoundDevice device;
    ClipVoice voice;
    ClipCache clips{2};

    // A clip whose head sounds while the whole of it waits to be decoded.
    struct ClipStart {
        QString key;
        QByteArray bytes;
        Mix_Chunk* head = nullptr;
    } clipStart;
    int clipStartCount = 0;

    _Mix_Music* music = nullptr;
    QByteArray musicStream; // the MP3 stream of a WAVE file, read by the music
    QString musicPath;
    QString musicErrorText;
    MusicPlayer::Mode mode = MusicPlayer::Mode::NotOpen;

    // Receives what the audio thread and the engine itself post to the GUI thread.
    QObject poster;
    std::atomic<bool> checkPending{false};

    // Opens the device and hooks the engine into its mixing.
    bool acquire();
    // Frees what came from the mixer and closes the device.
    void release();
    // Asks the GUI thread to see soon whether the device can close. Any thread.
    void scheduleIdleCheck();
    void idleCheck();
    static void SDLCALL mixClip(void* engine, Uint8* stream, int length);
    static void SDLCALL musicFinished();

    // Silences the clip voice and forgets a clip that was still being started.
    void haltClip();
    void startFromHead(const QString& key, const QByteArray& bytes);
    void continueClip(int startCount);

    // Loads the file into music; false when it fails.
    bool loadMusic(const QString& path);
    // Frees the music but keeps the path and mode, so play() can load it again.
    void parkMusic();
    // Frees the music and its path.
    void forgetMusic();
};
