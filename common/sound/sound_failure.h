// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Why a sound file does not play, in words a user understands.
enum class SoundFailure {
    FileMissing,
    FileUnreadable,
    FileEmpty,
    FormatUnknown,
    FileDamaged,
    NoSoundLibrary,
    NoSoundDevice,
};

// The German sentence for the reason.
QString soundFailureText(SoundFailure failure);

// What a file the sound library refused says about why. `start` holds its first
// bytes (at least 12 where the file has them): a file that begins as a sound
// format does is damaged, any other is of a format no one recognises.
struct RefusedSoundFile {
    bool exists = false;
    bool readable = false;
    QByteArray start;
};
SoundFailure refusedFileFailure(const RefusedSoundFile& file);

// The facts above for a file on disk.
RefusedSoundFile refusedSoundFile(const QString& path);
