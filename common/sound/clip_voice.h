// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL.h>

#include <mutex>

// The clip channel: a built-in clip's samples, added on the audio thread to what
// the mixer made of the music. The samples belong to the caller, who keeps them
// until stop() or continueWith() has returned; after that the audio thread no
// longer reads them.
//
// A clip starts from its head, a few seconds decoded at once, and goes on in the
// whole clip once that is decoded: continueWith() swaps the samples under the
// voice's lock, so the audio thread carries on from the same byte, without a seam.
class ClipVoice {
public:
    using MixFunction = decltype(&::SDL_MixAudioFormat);

    // The device's format and the function that adds samples in it (GUI thread).
    void setOutput(MixFunction mix, SDL_AudioFormat format);

    // GUI thread.
    void start(const Uint8* samples, Uint32 length);
    // The same clip, longer: the voice goes on at the byte it reached. When it ran
    // out of the shorter samples already, it sounds again from there.
    void continueWith(const Uint8* samples, Uint32 length);
    void stop();
    bool sounding() const;

    // Audio thread: adds the next bytes to the stream. True when the clip ran out
    // in this call.
    bool mixInto(Uint8* stream, int length);

private:
    mutable std::mutex lock;
    MixFunction mix = nullptr;
    SDL_AudioFormat format = 0;
    const Uint8* samples = nullptr;
    Uint32 length = 0;
    Uint32 position = 0;
    bool isSounding = false;
};
