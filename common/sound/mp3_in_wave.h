// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// The MP3 stream of a RIFF WAVE file whose format tag is 0x55 (as the programs'
// original clips are), or nothing. SDL's WAVE reader knows no MP3 inside WAVE,
// but the mixer plays the bare stream.
QByteArray mp3InsideWave(const QByteArray& bytes);
