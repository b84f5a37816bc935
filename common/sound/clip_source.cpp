// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/clip_source.h"

#include "sound/mp3_in_wave.h"
#include "sound/sdl_mixer_library.h"

#include <QDirIterator>
#include <QFileInfo>

QString clipResource(const QString& name) {
    if (name.isEmpty())
        return {};
    QDirIterator it(QStringLiteral(":/clips"), QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        // Only the last suffix is dropped, so "a.b.wav" answers to "A.B"; the first match wins.
        if (QFileInfo(path).completeBaseName().compare(name, Qt::CaseInsensitive) == 0)
            return path;
    }
    return {};
}

Mix_Chunk* decodeClip(const SdlMixer& sdl, const QByteArray& bytes) {
    SDL_RWops* rw = sdl.RWFromConstMem(bytes.constData(), int(bytes.size()));
    if (!rw)
        return nullptr;
    // The 1 makes the mixer close rw even when loading fails, so the second attempt below needs a
    // new one.
    if (Mix_Chunk* chunk = sdl.LoadWAV_RW(rw, 1))
        return chunk;
    const QByteArray stream = mp3InsideWave(bytes);
    if (stream.isEmpty())
        return nullptr;
    // Loading decodes the whole clip into the chunk, so stream may go when this returns.
    return sdl.LoadWAV_RW(sdl.RWFromConstMem(stream.constData(), int(stream.size())), 1);
}
