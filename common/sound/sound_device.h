// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/sound_failure.h"

#include <SDL.h>

#include <memory>

class SdlMixerLibrary;
struct SdlMixer;

// The audio device and all it needs: the libraries, SDL's audio subsystem and
// the mixer on the open device. Opened for a sound and closed again once nothing
// plays: an open device (and the subsystem's threads) wakes the CPU many times a
// second, and the libraries with their decoders weigh megabytes that an idle
// program should not hold. GUI thread only.
class SoundDevice {
public:
    SoundDevice();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    // Loads the libraries and opens the device if needed. Without a sound card it
    // falls back to SDL's dummy driver, silently. False when even that fails, or
    // the driver SDL_AUDIODRIVER chose: failure() then tells why.
    bool open();
    // Closes the device, ends SDL and unloads the libraries; the heap they freed
    // goes back to the system. Free what came from the mixer first.
    void close();

    bool isOpen() const { return mixer != nullptr; }
    // The libraries' functions, while the device is open.
    const SdlMixer& sdl() const { return *mixer; }
    int channels() const { return deviceChannels; }
    SDL_AudioFormat format() const { return deviceFormat; }
    SoundFailure failure() const { return whyNot; }

private:
    std::unique_ptr<SdlMixerLibrary> library;
    const SdlMixer* mixer = nullptr;
    bool subsystemUp = false;
    bool deviceUp = false;
    bool fellBackToDummy = false;
    int deviceChannels = 0;
    SDL_AudioFormat deviceFormat = 0;
    SoundFailure whyNot = SoundFailure::NoSoundDevice;

    bool start(const SdlMixer& sdl);
    void stop(const SdlMixer& sdl);
    void unload();
};
