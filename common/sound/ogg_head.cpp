// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/ogg_head.h"

namespace {

// Capture pattern, version, flags, granule position, serial, sequence, checksum.
constexpr qsizetype pageHeaderBytes = 27;

} // namespace

qsizetype oggHeadLength(const QByteArray& bytes, qsizetype atLeast) {
    // Unsigned, or a lacing value of 255 would count as -1 where char is signed.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < pageHeaderBytes || bytes.mid(at, 4) != "OggS")
            return 0;
        const int segments = data[at + 26];
        if (bytes.size() - at - pageHeaderBytes < segments)
            return 0;
        qsizetype body = 0;
        // The lacing values add up to the body's size: 255, 255 and 90 make 600.
        for (int i = 0; i < segments; ++i)
            body += data[at + pageHeaderBytes + i];
        at += pageHeaderBytes + segments + body;
        if (at > bytes.size())
            return 0;
        // With pages ending at 128 and 758, atLeast 129 passes the first and gives 758 if more
        // bytes follow.
        if (at >= atLeast)
            return at < bytes.size() ? at : 0;
    }
    return 0;
}
