// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/sound_device.h"

#include "sound/sdl_mixer_library.h"

#include <QtGlobal>

#include <dlfcn.h>
#include <malloc.h>

namespace {

// ALSA keeps the configuration it parsed for as long as it is loaded; SDL's probe
// for a sound card would leave it behind at every sound once ALSA is unloaded.
// Only while no ALSA device is open.
void freeAlsaConfiguration() {
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!alsa)
        return;
    using FreeGlobal = int (*)();
    if (auto freeGlobal =
            reinterpret_cast<FreeGlobal>(::dlsym(alsa, "snd_config_update_free_global")))
        freeGlobal();
    ::dlclose(alsa);
}

} // namespace

SoundDevice::SoundDevice() = default;

SoundDevice::~SoundDevice() {
    close();
}

bool SoundDevice::open() {
    if (isOpen())
        return true;
    library = std::make_unique<SdlMixerLibrary>();
    const SdlMixer* loaded = library->functions();
    if (!loaded) {
        whyNot = SoundFailure::NoSoundLibrary;
        unload();
        return false;
    }
    // SDL reads SDL_AUDIODRIVER itself; an environment variable wins over the hint.
    const bool driverChosen = qEnvironmentVariableIsSet("SDL_AUDIODRIVER");
    if (fellBackToDummy && !driverChosen)
        loaded->SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (start(*loaded))
        return true;
    stop(*loaded);
    if (!driverChosen && !fellBackToDummy) {
        // No sound card: play silently on the dummy driver, and say nothing.
        fellBackToDummy = true;
        loaded->SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (start(*loaded))
            return true;
        stop(*loaded);
    }
    whyNot = SoundFailure::NoSoundDevice;
    unload();
    return false;
}

bool SoundDevice::start(const SdlMixer& sdl) {
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    subsystemUp = true;
    if (sdl.OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0)
        return false;
    deviceUp = true;
    int frequency = 0;
    sdl.QuerySpec(&frequency, &deviceFormat, &deviceChannels);
    // The clip has a voice of its own; the music needs no channel.
    sdl.AllocateChannels(0);
    mixer = &sdl;
    return true;
}

void SoundDevice::stop(const SdlMixer& sdl) {
    if (deviceUp)
        sdl.CloseAudio();
    deviceUp = false;
    if (subsystemUp)
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
    subsystemUp = false;
    mixer = nullptr;
}

void SoundDevice::close() {
    if (!mixer)
        return;
    stop(*mixer);
    unload();
}

void SoundDevice::unload() {
    if (const SdlMixer* loaded = library->functions()) {
        loaded->MixQuit();
        loaded->Quit();
    }
    freeAlsaConfiguration();
    library.reset();
    // The decoders' and SDL's freed heap would otherwise stay with the process.
    ::malloc_trim(0);
}
