// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/sound_failure.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Twelve bytes reach just past the form type at offsets 8 to 11, the furthest that beginsAsSound()
// looks.
constexpr qsizetype startBytes = 12;

// The signatures the sound library reads: RIFF WAVE, AIFF, Ogg (Vorbis, Opus,
// FLAC), bare FLAC, MIDI, and MP3 with an ID3 tag or from its first frame.
bool beginsAsSound(const QByteArray& start) {
    // A RIFF or FORM start is decided by its form type alone. mid(8, 4) of a shorter start gives
    // fewer than four bytes, so a bare "RIFF" compares unequal and counts as unknown.
    if (start.startsWith("RIFF"))
        return start.mid(8, 4) == "WAVE";
    if (start.startsWith("FORM"))
        return start.mid(8, 4) == "AIFF" || start.mid(8, 4) == "AIFC";
    for (const char* magic : {"OggS", "fLaC", "MThd", "ID3"}) {
        if (start.startsWith(magic))
            return true;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(start.constData());
    // An MPEG frame begins with eleven set bits: 0xFF, then the top three of the next byte. 0xFB &
    // 0xE0 is 0xE0 and passes; the size is checked first because bytes[1] needs two bytes.
    return start.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
}

} // namespace

QString soundFailureText(SoundFailure failure) {
    switch (failure) {
    case SoundFailure::FileMissing:
        return QStringLiteral("Die Datei wurde nicht gefunden.");
    case SoundFailure::FileUnreadable:
        return QStringLiteral("Die Datei kann nicht gelesen werden.");
    case SoundFailure::FileEmpty:
        return QStringLiteral("Die Datei ist leer.");
    case SoundFailure::FormatUnknown:
        return QStringLiteral("Das Format der Datei wird nicht erkannt.");
    case SoundFailure::FileDamaged:
        return QStringLiteral("Die Datei ist beschädigt.");
    case SoundFailure::NoSoundLibrary:
        return QStringLiteral("Die Bibliothek für die Tonausgabe (SDL2_mixer) fehlt.");
    case SoundFailure::NoSoundDevice:
        return QStringLiteral("Es ist kein Gerät für die Tonausgabe verfügbar.");
    }
    return {};
}

// The order of the checks matters: a missing file also has readable false and an empty start, so
// testing for emptiness first would hide the real reason.
SoundFailure refusedFileFailure(const RefusedSoundFile& file) {
    if (!file.exists)
        return SoundFailure::FileMissing;
    if (!file.readable)
        return SoundFailure::FileUnreadable;
    if (file.start.isEmpty())
        return SoundFailure::FileEmpty;
    return beginsAsSound(file.start) ? SoundFailure::FileDamaged : SoundFailure::FormatUnknown;
}

RefusedSoundFile refusedSoundFile(const QString& path) {
    RefusedSoundFile facts;
    facts.exists = QFileInfo(path).isFile();
    QFile file(path);
    // isFile() is false for a directory, which is therefore reported as missing and never opened.
    facts.readable = facts.exists && file.open(QIODevice::ReadOnly);
    if (facts.readable)
        facts.start = file.read(startBytes);
    return facts;
}
