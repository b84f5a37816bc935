#pragma once

#include <QString>

#include <SDL.h>
#include <SDL_mixer.h>

// SDL2 and SDL2_mixer, with their chain of decoders and sound servers, loaded on
// the first sound instead of before every start: most starts play nothing, and
// the chain holds dozens of libraries. The headers only give the types.
struct SdlMixer {
    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_WasInit) WasInit;
    decltype(&::SDL_Quit) Quit;
    decltype(&::SDL_GetError) GetError;
    decltype(&::SDL_SetError) SetError;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem;
    decltype(&::SDL_RWFromFile) RWFromFile;
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_QuerySpec) QuerySpec;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_ReserveChannels) ReserveChannels;
    decltype(&::Mix_ChannelFinished) ChannelFinished;
    decltype(&::Mix_HookMusicFinished) HookMusicFinished;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_Quit) MixQuit;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Playing) Playing;
    decltype(&::Mix_PlayingMusic) PlayingMusic;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&::Mix_LoadMUS_RW) LoadMUS_RW;
    decltype(&::Mix_FreeMusic) FreeMusic;
    decltype(&::Mix_PlayMusic) PlayMusic;
    decltype(&::Mix_ResumeMusic) ResumeMusic;
    decltype(&::Mix_HaltMusic) HaltMusic;
};

// Loads the libraries on the first call (GUI thread). Null when they cannot be
// loaded; sdlMixerLoadError() then tells why.
const SdlMixer* sdlMixer();
QString sdlMixerLoadError();
