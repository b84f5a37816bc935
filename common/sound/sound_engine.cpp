// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Decoding a whole built-in clip takes longer than a listener forgives (resampling
// it to the device's rate most of all), so the first play of a clip starts from its
// first seconds alone, decoded in a few milliseconds. The whole clip is decoded
// right after, on the next turn of the event loop, and the voice goes on in it.
#include "sound/sound_engine.h"

#include "sound/clip_source.h"
#include "sound/ogg_head.h"
#include "sound/sdl_mixer_library.h"

#include <QFile>

namespace {

// About three seconds of the built-in clips.
constexpr qsizetype clipHeadBytes = 8192;
// The head's last samples were resampled without the ones that follow them: the
// whole clip takes over this many frames before the head's end.
constexpr Uint32 headOverlapFrames = 1024;

// The mixer's music-finished hook takes no argument.
std::atomic<SoundEngine*> hookedEngine{nullptr};

} // namespace

SoundEngine::SoundEngine() = default;

SoundEngine::~SoundEngine() {
    shutdown();
}

bool SoundEngine::acquire() {
    if (device.isOpen())
        return true;
    if (!device.open())
        return false;
    const SdlMixer& sdl = device.sdl();
    voice.setOutput(sdl.MixAudioFormat, device.format());
    hookedEngine = this;
    sdl.SetPostMix(mixClip, this);
    sdl.HookMusicFinished(musicFinished);
    return true;
}

void SoundEngine::release() {
    if (!device.isOpen())
        return;
    const SdlMixer& sdl = device.sdl();
    // Halting inside Mix_CloseAudio calls the hooks: unhook them first.
    sdl.SetPostMix(nullptr, nullptr);
    sdl.HookMusicFinished(nullptr);
    hookedEngine = nullptr;
    haltClip();
    clips.clear(sdl);
    parkMusic();
    device.close();
}

void SoundEngine::shutdown() {
    haltClip();
    forgetMusic();
    release();
    checkPending = false;
}

void SDLCALL SoundEngine::mixClip(void* engine, Uint8* stream, int length) {
    auto* self = static_cast<SoundEngine*>(engine);
    if (self->voice.mixInto(stream, length))
        self->scheduleIdleCheck();
}

void SDLCALL SoundEngine::musicFinished() {
    if (SoundEngine* engine = hookedEngine)
        engine->scheduleIdleCheck();
}

void SoundEngine::scheduleIdleCheck() {
    if (checkPending.exchange(true))
        return;
    QMetaObject::invokeMethod(
        &poster, [this] { idleCheck(); }, Qt::QueuedConnection);
}

void SoundEngine::idleCheck() {
    checkPending = false;
    if (!device.isOpen() || voice.sounding() || device.sdl().PlayingMusic())
        return;
    release();
}

void SoundEngine::haltClip() {
    ++clipStartCount;
    voice.stop();
    if (clipStart.head)
        device.sdl().FreeChunk(clipStart.head);
    clipStart = {};
}

void SoundEngine::playClip(const QString& name) {
    haltClip();
    // Only a clip that exists opens the device.
    const QString path = clipResource(name);
    if (path.isEmpty() || !acquire()) {
        scheduleIdleCheck();
        return;
    }
    const QString key = name.toLower();
    if (const Mix_Chunk* chunk = clips.find(key)) {
        voice.start(chunk->abuf, chunk->alen);
    } else {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            startFromHead(key, file.readAll());
    }
    scheduleIdleCheck();
}

void SoundEngine::startFromHead(const QString& key, const QByteArray& bytes) {
    const SdlMixer& sdl = device.sdl();
    const qsizetype headLength = oggHeadLength(bytes, clipHeadBytes);
    Mix_Chunk* head = headLength > 0 ? decodeClip(sdl, bytes.left(headLength)) : nullptr;
    const Uint32 overlapBytes =
        headOverlapFrames * Uint32(device.channels()) * SDL_AUDIO_BITSIZE(device.format()) / 8;
    if (head && head->alen > overlapBytes) {
        clipStart = {key, bytes, head};
        voice.start(head->abuf, head->alen - overlapBytes);
        const int startCount = clipStartCount;
        QMetaObject::invokeMethod(
            &poster, [this, startCount] { continueClip(startCount); }, Qt::QueuedConnection);
        return;
    }
    if (head)
        sdl.FreeChunk(head);
    if (Mix_Chunk* chunk = decodeClip(sdl, bytes)) {
        clips.add(sdl, key, chunk);
        voice.start(chunk->abuf, chunk->alen);
    }
}

void SoundEngine::continueClip(int startCount) {
    if (startCount != clipStartCount || !device.isOpen() || !clipStart.head)
        return;
    const SdlMixer& sdl = device.sdl();
    Mix_Chunk* whole = decodeClip(sdl, clipStart.bytes);
    clipStart.bytes.clear();
    if (!whole)
        return; // the head plays alone
    clips.add(sdl, clipStart.key, whole);
    // On a machine so busy that the head has ended already, the rest follows late.
    voice.continueWith(whole->abuf, whole->alen);
    sdl.FreeChunk(clipStart.head);
    clipStart.head = nullptr;
    scheduleIdleCheck();
}

void SoundEngine::stopClip() {
    haltClip();
    scheduleIdleCheck();
}
