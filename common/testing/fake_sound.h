// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Stand-ins for the players of sound/sound.h in window tests: they record what
// the window asked for and never make a sound.
//
//     FakeClipPlayer clips;
//     FakeMusicPlayer music;
//     music.failOpen("MPEG error");         // the next opens fail with this text
//     ... window under test gets clips and music ...
//     EXPECT_EQ(clips.played, QStringList{"Feiern"});
//     EXPECT_EQ(music.calls, QStringList({"open /x/song.mp3", "play"}));
//     music.finish();                       // the song reaches its end

#include "sound/sound.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class FakeClipPlayer : public ClipPlayer {
public:
    // Every name asked for, in order, whether or not such a clip exists.
    QStringList played;
    // "play NAME" and "stop", in order.
    QStringList calls;
    int stops = 0;
    // The clip sounding now: empty when none (stopped, or the name was unknown).
    QString playing;
    // When not empty, only these names (any letter case) exist; others play nothing.
    QStringList known;

    void playClip(const QString& name) override {
        played.append(name);
        calls.append(QStringLiteral("play ") + name);
        playing = exists(name) ? name : QString();
    }
    void stopClip() override {
        ++stops;
        calls.append(QStringLiteral("stop"));
        playing.clear();
    }
    // The clip reaches its end.
    void finish() { playing.clear(); }

private:
    bool exists(const QString& name) const {
        if (name.isEmpty())
            return false;
        return known.isEmpty() || known.contains(name, Qt::CaseInsensitive);
    }
};

class FakeMusicPlayer : public MusicPlayer {
public:
    // "open PATH", "play", "stop", "close", in order (open is recorded even when it
    // fails).
    QStringList calls;
    // Paths of the opens that succeeded.
    QStringList opened;
    // The open file; empty when none.
    QString path;
    // What the next opens return; the text is errorText() after a failed open.
    bool openSucceeds = true;
    QString openError = QStringLiteral("Unrecognized audio format");
    // Paths that fail to open whatever openSucceeds says.
    QSet<QString> unplayable;

    // Called at each open, before anything else, to look at the window as the sound starts.
    std::function<void()> onOpen;

    void failOpen(const QString& error) {
        openSucceeds = false;
        openError = error;
    }

    bool open(const QString& file) override {
        if (onOpen)
            onOpen();
        calls.append(QStringLiteral("open ") + file);
        close_();
        if (!openSucceeds || unplayable.contains(file)) {
            error = openError;
            return false;
        }
        error.clear();
        path = file;
        opened.append(file);
        current = Mode::Open;
        return true;
    }
    QString errorText() const override { return error; }
    void play() override {
        calls.append(QStringLiteral("play"));
        if (current != Mode::NotOpen)
            current = Mode::Playing;
    }
    Mode mode() const override { return current; }
    void stop() override {
        calls.append(QStringLiteral("stop"));
        if (current != Mode::NotOpen)
            current = Mode::Stopped;
    }
    void close() override {
        calls.append(QStringLiteral("close"));
        close_();
    }

    // The file reaches its end by itself.
    void finish() {
        if (current == Mode::Playing)
            current = Mode::Stopped;
    }
    // Puts the player into a mode, e.g. Paused, which the real player reaches only
    // through the platform.
    void setMode(Mode mode) { current = mode; }
    bool isPlaying() const { return current == Mode::Playing; }

private:
    Mode current = Mode::NotOpen;
    QString error;

    void close_() {
        path.clear();
        current = Mode::NotOpen;
    }
};
