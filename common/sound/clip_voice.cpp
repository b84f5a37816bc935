// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/clip_voice.h"

#include <algorithm>

// Walks a position through borrowed samples: start() and continueWith() choose them, mixInto()
// adds them to the stream and moves on. Each method takes the one lock, so the audio thread sees
// samples, length and position change together. Call setOutput() before expecting sound, since
// mixInto() does nothing without a function.
void ClipVoice::setOutput(MixFunction function, SDL_AudioFormat deviceFormat) {
    const std::lock_guard<std::mutex> guard(lock);
    mix = function;
    format = deviceFormat;
}

void ClipVoice::start(const Uint8* clip, Uint32 clipLength) {
    const std::lock_guard<std::mutex> guard(lock);
    samples = clip;
    length = clipLength;
    position = 0;
    isSounding = length > 0;
}

void ClipVoice::continueWith(const Uint8* clip, Uint32 clipLength) {
    const std::lock_guard<std::mutex> guard(lock);
    samples = clip;
    length = clipLength;
    isSounding = position < length;
}

void ClipVoice::stop() {
    const std::lock_guard<std::mutex> guard(lock);
    samples = nullptr;
    length = 0;
    position = 0;
    isSounding = false;
}

bool ClipVoice::sounding() const {
    const std::lock_guard<std::mutex> guard(lock);
    return isSounding;
}

bool ClipVoice::mixInto(Uint8* stream, int streamLength) {
    const std::lock_guard<std::mutex> guard(lock);
    if (!isSounding || !mix || streamLength <= 0)
        return false;
    // isSounding implies position < length, so the subtraction cannot wrap; with 1000 bytes left,
    // a 4096-byte stream gets 1000.
    const Uint32 count = std::min(Uint32(streamLength), length - position);
    mix(stream, samples + position, format, count, SDL_MIX_MAXVOLUME);
    position += count;
    isSounding = position < length;
    return !isSounding;
}
