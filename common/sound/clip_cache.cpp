// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/clip_cache.h"

#include "sound/sdl_mixer_library.h"

Mix_Chunk* ClipCache::find(const QString& key) {
    for (auto it = clips.begin(); it != clips.end(); ++it) {
        if (it->first == key) {
            // Splicing relinks the node without copying it, so the iterator stays valid for the
            // next line.
            clips.splice(clips.begin(), clips, it);
            return it->second;
        }
    }
    return nullptr;
}

void ClipCache::add(const SdlMixer& sdl, const QString& key, Mix_Chunk* chunk) {
    clips.emplace_front(key, chunk);
    // With capacity 2, adding a third clip frees whichever of the first two was used longer ago.
    while (clips.size() > capacity) {
        sdl.FreeChunk(clips.back().second);
        clips.pop_back();
    }
}

void ClipCache::clear(const SdlMixer& sdl) {
    for (auto& [key, chunk] : clips)
        sdl.FreeChunk(chunk);
    clips.clear();
}
