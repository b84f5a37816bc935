// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/sdl_mixer_library.h"

namespace {

// Debian's name of the library; SDL2 comes with it as its dependency.
constexpr const char* mixerLibrary = "libSDL2_mixer-2.0.so.0";

} // namespace

// The && chain stops at the first name that does not resolve, so loaded is true only when the
// whole table is filled, and functions() hands it out only then. A function added to SdlMixer
// needs its own resolve() here, or its pointer stays null although loaded is true.
SdlMixerLibrary::SdlMixerLibrary() : library(mixerLibrary) {
    SdlMixer& m = mixer;
    // The SDL_ names are asked of the same library object as the Mix_ ones, so its lookup has to
    // reach the dependency too.
    loaded = library.resolve("SDL_SetHint", m.SetHint) &&
             library.resolve("SDL_InitSubSystem", m.InitSubSystem) &&
             library.resolve("SDL_QuitSubSystem", m.QuitSubSystem) &&
             library.resolve("SDL_Quit", m.Quit) && library.resolve("SDL_GetError", m.GetError) &&
             library.resolve("SDL_SetError", m.SetError) &&
             library.resolve("SDL_RWFromConstMem", m.RWFromConstMem) &&
             library.resolve("SDL_RWFromFile", m.RWFromFile) &&
             library.resolve("SDL_MixAudioFormat", m.MixAudioFormat) &&
             library.resolve("Mix_OpenAudio", m.OpenAudio) &&
             library.resolve("Mix_QuerySpec", m.QuerySpec) &&
             library.resolve("Mix_AllocateChannels", m.AllocateChannels) &&
             library.resolve("Mix_SetPostMix", m.SetPostMix) &&
             library.resolve("Mix_HookMusicFinished", m.HookMusicFinished) &&
             library.resolve("Mix_CloseAudio", m.CloseAudio) &&
             library.resolve("Mix_Quit", m.MixQuit) &&
             library.resolve("Mix_LoadWAV_RW", m.LoadWAV_RW) &&
             library.resolve("Mix_FreeChunk", m.FreeChunk) &&
             library.resolve("Mix_LoadMUS_RW", m.LoadMUS_RW) &&
             library.resolve("Mix_FreeMusic", m.FreeMusic) &&
             library.resolve("Mix_PlayMusic", m.PlayMusic) &&
             library.resolve("Mix_PlayingMusic", m.PlayingMusic) &&
             library.resolve("Mix_ResumeMusic", m.ResumeMusic) &&
             library.resolve("Mix_HaltMusic", m.HaltMusic);
}

// The table dies with the object, so nothing may call through it afterwards: SoundDevice::unload()
// calls MixQuit and Quit before it resets its library.
SdlMixerLibrary::~SdlMixerLibrary() {
    library.unload();
}
