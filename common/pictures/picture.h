// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// A picture file read for showing: JPEG (".jpg", ".jpeg", through libjpeg) or
// BMP (".bmp"), chosen by the file's extension without regard to case.
struct LoadedPicture {
    QImage image;  // null on failure
    QString error; // why it failed, for a message; empty on success
    bool ok() const { return !image.isNull(); }
};

// A damaged, truncated or mislabelled file gives an error, never a crash.
LoadedPicture loadPicture(const QString& path);
