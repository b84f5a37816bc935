// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstddef>
#include <list>
#include <utility>

struct Mix_Chunk;
struct SdlMixer;

// Decoded clips while the device is open, so a clip played again (a display
// repeated while its song sounds) starts whole. A decoded clip is large (30 s
// are about 5 MB): only the latest few stay.
class ClipCache {
public:
    explicit ClipCache(std::size_t capacity) : capacity(capacity) {}

    // The clip of that key, now the latest one; null when not cached.
    Mix_Chunk* find(const QString& key);
    // Takes the clip; the oldest one beyond the capacity is freed.
    void add(const SdlMixer& sdl, const QString& key, Mix_Chunk* chunk);
    void clear(const SdlMixer& sdl);

private:
    std::size_t capacity;
    std::list<std::pair<QString, Mix_Chunk*>> clips; // most recently used first
};
