// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <cmath>

// A RIFF PCM file, 8-bit mono, of a 440 Hz tone (or of silence) of the given
// length. RIFF numbers are little-endian.
inline QByteArray pcmWave(double seconds, bool silent = false, int rate = 22050) {
    const int samples = int(seconds * rate);
    QByteArray bytes("RIFF");
    auto append = [&bytes](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(char((value >> (8 * i)) & 0xff));
    };
    append(36 + samples, 4);
    bytes.append("WAVEfmt ");
    append(16, 4);
    append(1, 2);    // PCM
    append(1, 2);    // mono
    append(rate, 4); // samples a second
    append(rate, 4); // bytes a second
    append(1, 2);    // block align
    append(8, 2);    // bits a sample
    bytes.append("data");
    append(samples, 4);
    for (int i = 0; i < samples; ++i)
        bytes.append(silent ? char(128)
                            : char(128 + int(100 * std::sin(2 * M_PI * 440 * i / rate))));
    return bytes;
}
