/*
 * Opens the mixer library at run time and fills a table of function pointers from it, so that
 * callers reach SDL only through that table. sdlMixer() triggers the load and hands out the table,
 * while a failed step leaves its text in loadError for sdlMixerLoadError() to return.
 */
#include "platform/sdl_mixer_library.h"

#include <dlfcn.h>
#include <optional>

namespace {

// Debian's name of the library; SDL2 comes with it as its dependency.
constexpr const char* mixerLibrary = "libSDL2_mixer-2.0.so.0";

// Written only on failure, so it stays empty before the first load and after a successful one.
QString loadError;

// The function type is deduced from the field passed in; the compiler cannot check that the name
// string belongs to that field.
template <typename Function> bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    if (!function)
        loadError = QString::fromLocal8Bit(::dlerror());
    return function != nullptr;
}

std::optional<SdlMixer> load() {
    // RTLD_NOW makes unresolved functions fail here, not in the middle of a later call. The handle
    // must stay open while the table is in use, since its pointers lead into the library.
    void* library = ::dlopen(mixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        loadError = QString::fromLocal8Bit(::dlerror());
        return std::nullopt;
    }
    SdlMixer m{};
    // dlsym also searches the handle's dependencies, so the SDL_ names resolve through the mixer's
    // handle. The chain stops at the first missing name, and loadError describes that one.
    const bool ok = resolve(library, "SDL_SetHint", m.SetHint) &&
                    resolve(library, "SDL_InitSubSystem", m.InitSubSystem) &&
                    resolve(library, "SDL_QuitSubSystem", m.QuitSubSystem) &&
                    resolve(library, "SDL_WasInit", m.WasInit) &&
                    resolve(library, "SDL_Quit", m.Quit) &&
                    resolve(library, "SDL_GetError", m.GetError) &&
                    resolve(library, "SDL_SetError", m.SetError) &&
                    resolve(library, "SDL_RWFromConstMem", m.RWFromConstMem) &&
                    resolve(library, "SDL_RWFromFile", m.RWFromFile) &&
                    resolve(library, "Mix_OpenAudio", m.OpenAudio) &&
                    resolve(library, "Mix_QuerySpec", m.QuerySpec) &&
                    resolve(library, "Mix_AllocateChannels", m.AllocateChannels) &&
                    resolve(library, "Mix_ReserveChannels", m.ReserveChannels) &&
                    resolve(library, "Mix_ChannelFinished", m.ChannelFinished) &&
                    resolve(library, "Mix_HookMusicFinished", m.HookMusicFinished) &&
                    resolve(library, "Mix_CloseAudio", m.CloseAudio) &&
                    resolve(library, "Mix_Quit", m.MixQuit) &&
                    resolve(library, "Mix_HaltChannel", m.HaltChannel) &&
                    resolve(library, "Mix_Playing", m.Playing) &&
                    resolve(library, "Mix_PlayingMusic", m.PlayingMusic) &&
                    resolve(library, "Mix_LoadWAV_RW", m.LoadWAV_RW) &&
                    resolve(library, "Mix_QuickLoad_RAW", m.QuickLoad_RAW) &&
                    resolve(library, "Mix_FreeChunk", m.FreeChunk) &&
                    resolve(library, "Mix_PlayChannelTimed", m.PlayChannelTimed) &&
                    resolve(library, "Mix_LoadMUS_RW", m.LoadMUS_RW) &&
                    resolve(library, "Mix_FreeMusic", m.FreeMusic) &&
                    resolve(library, "Mix_PlayMusic", m.PlayMusic) &&
                    resolve(library, "Mix_ResumeMusic", m.ResumeMusic) &&
                    resolve(library, "Mix_HaltMusic", m.HaltMusic);
    if (!ok)
        return std::nullopt;
    return m;
}

} // namespace

const SdlMixer* sdlMixer() {
    // The static keeps a failure as well as a success: later calls do not try again.
    static const std::optional<SdlMixer> loaded = load();
    return loaded ? &*loaded : nullptr;
}

QString sdlMixerLoadError() {
    return loadError;
}
