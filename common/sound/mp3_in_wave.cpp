// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/mp3_in_wave.h"

#include <algorithm>

// Walks the chunks behind the 12-byte RIFF header, notes at "fmt " whether the tag is 0x55 and
// returns the body of the first "data" chunk, so the format must come before the data.
QByteArray mp3InsideWave(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return {};
    auto u32 = [&](qsizetype at) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
        return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    };
    bool mp3 = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32(at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 2 && body + 2 <= bytes.size()) {
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + body);
            mp3 = (p[0] | p[1] << 8) == 0x55;
        } else if (id == "data") {
            // A size beyond the end is cut to the bytes present.
            return mp3 ? bytes.mid(body, std::min(size, bytes.size() - body)) : QByteArray();
        }
        // Odd bodies are padded: 5 bytes at 20 put the next header at 26.
        at = body + size + (size & 1);
    }
    return {};
}
