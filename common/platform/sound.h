#pragma once

#include <QString>

// Short clips compiled into the program (Qt resources below ":/clips/"), played
// in the background on one channel: a new clip cuts the old one, a clip that is
// not there plays nothing.
class ClipPlayer {
public:
    virtual ~ClipPlayer() = default;
    // The name is matched without regard to case against the clip files' base names.
    virtual void playClip(const QString& name) = 0;
    virtual void stopClip() = 0;
};

// One sound file at a time, opened synchronously so a failure is known at once.
class MusicPlayer {
public:
    enum class Mode { NotOpen, Open, Playing, Paused, Stopped };

    virtual ~MusicPlayer() = default;
    // Closes what was open first. False when the file cannot be opened as audio;
    // errorText() then holds the library's reason.
    virtual bool open(const QString& path) = 0;
    virtual QString errorText() const = 0;
    // Plays the open file once and returns at once.
    virtual void play() = 0;
    virtual Mode mode() const = 0;
    virtual void stop() = 0;
    virtual void close() = 0;
};

// The real players on SDL2_mixer. Without a sound device they fall back to SDL's
// dummy driver, so everything still works, silently. The device is opened only
// while something plays, so an idle program does not wake the CPU.
ClipPlayer& systemClipPlayer();
MusicPlayer& systemMusicPlayer();
