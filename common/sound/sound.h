// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Short clips compiled into the program (Qt resources below ":/clips/"), played
// in the background on one channel: a new clip cuts the old one, a clip that is
// not there plays nothing.
class ClipPlayer {
public:
    virtual ~ClipPlayer() = default;
    // The name is matched without regard to case against the clip files' base names.
    // The clip that plays stops first, also when no clip has the new name.
    virtual void playClip(const QString& name) = 0;
    virtual void stopClip() = 0;
};

// One sound file at a time, opened synchronously so a failure is known at once.
class MusicPlayer {
public:
    // NotOpen: no file (at the start, after close() or a failed open()). Open:
    // opened, not played yet. Playing. Paused: not reached by these players (there
    // is no pause), kept for the media player's modes. Stopped: played to its end
    // or stopped; play() then starts it again from the beginning.
    enum class Mode { NotOpen, Open, Playing, Paused, Stopped };

    virtual ~MusicPlayer() = default;
    // Closes what was open first. The format is found from the content, not from
    // the name. False when the file cannot be opened as audio; errorText() then
    // holds the reason, a German sentence for the user (never empty), and mode()
    // is NotOpen.
    virtual bool open(const QString& path) = 0;
    virtual QString errorText() const = 0;
    // Plays the open file once and returns at once. Nothing happens when no file
    // is open; a failure after the open is not reported (the file stays silent).
    virtual void play() = 0;
    virtual Mode mode() const = 0;
    virtual void stop() = 0;
    virtual void close() = 0;
};
