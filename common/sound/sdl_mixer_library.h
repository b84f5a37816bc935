// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/library_on_demand.h"

#include <QString>

#include <SDL.h>
#include <SDL_mixer.h>

// SDL2 and SDL2_mixer, with their chain of decoders and sound servers, loaded
// for a sound instead of before every start: most starts play nothing, the chain
// holds dozens of libraries, and the programs idle for days between sounds. The
// headers only give the types.
struct SdlMixer {
    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_Quit) Quit;
    decltype(&::SDL_GetError) GetError;
    decltype(&::SDL_SetError) SetError;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem;
    decltype(&::SDL_RWFromFile) RWFromFile;
    decltype(&::SDL_MixAudioFormat) MixAudioFormat;
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_QuerySpec) QuerySpec;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_SetPostMix) SetPostMix;
    decltype(&::Mix_HookMusicFinished) HookMusicFinished;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_Quit) MixQuit;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_LoadMUS_RW) LoadMUS_RW;
    decltype(&::Mix_FreeMusic) FreeMusic;
    decltype(&::Mix_PlayMusic) PlayMusic;
    decltype(&::Mix_PlayingMusic) PlayingMusic;
    decltype(&::Mix_ResumeMusic) ResumeMusic;
    decltype(&::Mix_HaltMusic) HaltMusic;
};

// The libraries, loaded for as long as the object lives (GUI thread).
class SdlMixerLibrary {
public:
    SdlMixerLibrary();
    ~SdlMixerLibrary();
    SdlMixerLibrary(const SdlMixerLibrary&) = delete;
    SdlMixerLibrary& operator=(const SdlMixerLibrary&) = delete;

    // Null when the libraries could not be loaded; error() then tells why.
    const SdlMixer* functions() const { return loaded ? &mixer : nullptr; }
    const QString& error() const { return library.error(); }

private:
    LibraryOnDemand library;
    SdlMixer mixer{};
    bool loaded = false;
};
