#pragma once

// What the SDL2_mixer players of sound.h do inside, for their own tests only.
// Each asks the SystemSound that lives now; false when there is none.
namespace sound_sdl {

// True while the audio device is open. It opens when a sound starts and closes
// (with SDL and its libraries) once the GUI thread's event loop sees nothing play.
bool deviceOpen();
// True while a built-in clip sounds.
bool clipPlaying();

} // namespace sound_sdl
