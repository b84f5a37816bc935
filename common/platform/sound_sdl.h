#pragma once

// What the SDL2_mixer players of sound.h do inside, for their own tests only.
namespace sound_sdl {

// True while the audio device is open. It opens when a sound starts and closes
// (with SDL's audio subsystem) once the GUI thread's event loop sees nothing play.
bool deviceOpen();
// True while a built-in clip sounds on the clip channel.
bool clipPlaying();
// Frees every cached clip and open file and closes the device at once; the next
// sound starts SDL afresh (and reads SDL_AUDIODRIVER again).
void shutdown();

} // namespace sound_sdl
