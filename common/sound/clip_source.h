// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

struct Mix_Chunk;
struct SdlMixer;

// The resource below ":/clips/" whose base name is the name, in any letter case;
// empty when there is none.
QString clipResource(const QString& name);

// The clip's samples in the open device's format, or null when the bytes are no
// sound the mixer reads.
Mix_Chunk* decodeClip(const SdlMixer& sdl, const QByteArray& bytes);
