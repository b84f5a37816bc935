// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/ogg_head.h"

#include <gtest/gtest.h>

namespace {

// A page with the given body size, its lacing values as an Ogg muxer writes them.
QByteArray page(int bodySize) {
    QByteArray lacing;
    int left = bodySize;
    while (left >= 255) {
        lacing.append(char(255));
        left -= 255;
    }
    // The closing value is below 255 and is written even when it is 0: a body of 600 gives 255,
    // 255, 90, one of 255 gives 255, 0.
    lacing.append(char(left));
    QByteArray bytes("OggS");
    // Fills offsets 4 to 25, so that the segment count lands at 26, where oggHeadLength() reads
    // it.
    bytes.append(22, '\0');
    bytes.append(char(lacing.size()));
    bytes.append(lacing);
    bytes.append(bodySize, 'x');
    return bytes;
}

struct HeadCase {
    const char* what;
    QByteArray bytes;
    qsizetype atLeast;
    qsizetype length;
};

} // namespace

TEST(OggHead, CutsAfterWholePagesOnly) {
    const QByteArray first = page(100);  // 128 bytes
    const QByteArray second = page(600); // 630 bytes
    // The pages end at 128, 758 and 796, so 758 is the last cut that is shorter than the whole
    // stream.
    const QByteArray three = first + second + page(10);
    const HeadCase cases[] = {
        {"the first page reaches it", three, 1, 128},
        {"exactly at a page's end", three, 128, 128},
        {"one byte into the second page", three, 129, 758},
        {"only the whole stream reaches it", three, 759, 0},
        {"more than the stream", three, 100000, 0},
        {"no Ogg stream", QByteArray("RIFF").append(200, 'x'), 10, 0},
        {"a page runs past the end", first + second.left(300), 129, 0},
        {"a page header cut short", first + QByteArray("OggS"), 129, 0},
        {"a lacing table cut short", first + second.left(28), 129, 0},
        {"empty", QByteArray(), 1, 0},
    };
    // EXPECT_EQ lets the remaining cases run after a failure, and the printed text tells which one
    // failed.
    for (const HeadCase& c : cases)
        EXPECT_EQ(oggHeadLength(c.bytes, c.atLeast), c.length) << c.what;
}
