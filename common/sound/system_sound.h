// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/sound.h"

#include <memory>

class SoundEngine;

// The real players, on SDL2_mixer, and the one owner of the sound engine behind
// them. main creates it after its QApplication and before the windows that play,
// so it outlives them. When the display is lost, the windowing layer ends the
// process from within the event loop and main's objects are never destroyed: the
// engine then ends at the process's exit, after the session's end that was routed
// before it (widgets/session_end.h) has silenced the windows.
//
// Without a sound device the players fall back to SDL's dummy driver, so
// everything still works, silently. The device, and all that was loaded for it,
// is held only while something plays, so an idle program neither wakes the CPU
// nor keeps the weight. Call them from the GUI thread only. One at a time.
class SystemSound {
public:
    SystemSound();
    ~SystemSound();
    SystemSound(const SystemSound&) = delete;
    SystemSound& operator=(const SystemSound&) = delete;

    ClipPlayer& clips();
    MusicPlayer& music();

private:
    std::unique_ptr<SoundEngine> engine;
    std::unique_ptr<ClipPlayer> clipPlayer;
    std::unique_ptr<MusicPlayer> musicPlayer;
};

// What the living SystemSound does inside, for the sound tests only; false when
// none lives.
namespace system_sound {

// True while the audio device is open. It opens when a sound starts and closes
// (with SDL and its libraries) once the GUI thread's event loop sees nothing play.
bool deviceOpen();
// True while a built-in clip sounds.
bool clipPlaying();

} // namespace system_sound
