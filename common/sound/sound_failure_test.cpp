// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/sound_failure.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using namespace std::string_view_literals;

// The file facts behind each reason, and the signatures that make a refused file
// a damaged one rather than one of an unknown format.
TEST(SoundFailure, RefusedFilesGetTheirReason) {
    // The AIFF row splits its literal because \x takes each hex digit that follows: joined, \x10
    // and the A of AIFF would be read as the single escape \x10A.
    const struct {
        const char* what;
        bool exists;
        bool readable;
        // A view made by the sv suffix knows its length, so zero bytes stay in the start. As a
        // plain C string, the WAVE row would end after \x10 and lose its form type.
        std::string_view start;
        SoundFailure reason;
    } cases[] = {
        {"missing", false, false, ""sv, SoundFailure::FileMissing},
        {"not readable", true, false, ""sv, SoundFailure::FileUnreadable},
        {"empty", true, true, ""sv, SoundFailure::FileEmpty},
        {"text", true, true, "Hallo Welt, "sv, SoundFailure::FormatUnknown},
        {"picture", true, true, "\x89PNG\r\n\x1a\n\0\0\0\r"sv, SoundFailure::FormatUnknown},
        {"RIFF but a video", true, true, "RIFF\x10\0\0\0AVI "sv, SoundFailure::FormatUnknown},
        {"a WAVE", true, true, "RIFF\x10\0\0\0WAVE"sv, SoundFailure::FileDamaged},
        {"an Ogg", true, true, "OggS\0\x02\0\0\0\0\0\0"sv, SoundFailure::FileDamaged},
        {"an MP3 with a tag", true, true, "ID3\x04\0\0\0\0\0\0\0\0"sv, SoundFailure::FileDamaged},
        {"an MP3 frame", true, true, "\xff\xfb\x90\xc0"sv, SoundFailure::FileDamaged},
        {"a FLAC", true, true, "fLaC\0\0\0\x22"sv, SoundFailure::FileDamaged},
        {"a MIDI", true, true, "MThd\0\0\0\x06"sv, SoundFailure::FileDamaged},
        {"an AIFF", true, true,
         "FORM\0\0\0\x10"
         "AIFF"sv,
         SoundFailure::FileDamaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The size goes along for the same reason: QByteArray given only a pointer stops at the
        // first zero byte.
        EXPECT_EQ(refusedFileFailure({c.exists, c.readable,
                                      QByteArray(c.start.data(), qsizetype(c.start.size()))}),
                  c.reason);
    }
}

} // namespace
