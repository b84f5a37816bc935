// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/jpeg_scans.h"

namespace {

constexpr unsigned char markerStart = 0xff;
constexpr unsigned char startOfScan = 0xda;
constexpr unsigned char endOfImage = 0xd9;

bool isRestart(unsigned char marker) {
    return marker >= 0xd0 && marker <= 0xd7;
}

// Markers without a length field: TEM, RSTn, SOI.
bool standsAlone(unsigned char marker) {
    return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8);
}

} // namespace

int jpegScanCount(const QByteArray& data) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const qsizetype size = data.size();
    int scans = 0;
    qsizetype i = 0;
    while (i + 1 < size) {
        if (bytes[i] != markerStart || bytes[i + 1] == markerStart) {
            ++i;
            continue;
        }
        const unsigned char marker = bytes[i + 1];
        i += 2;
        if (marker == endOfImage)
            break;
        if (standsAlone(marker))
            continue;
        if (i + 1 >= size)
            break;
        i += (qsizetype(bytes[i]) << 8) | bytes[i + 1];
        if (marker != startOfScan)
            continue;
        ++scans;
        // The compressed data ends at the first marker that is neither a stuffed
        // 0xff nor a restart marker.
        while (i + 1 < size &&
               !(bytes[i] == markerStart && bytes[i + 1] != 0 && !isRestart(bytes[i + 1])))
            ++i;
    }
    return scans;
}
