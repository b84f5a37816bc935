// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_check.h"

#include "fuzz_home.h"

#include "pictures/picture.h"

#include <QImageReader>

// The picture goes through a real file because loadPicture() takes a path, and that path must turn
// up again in the message of a failed load.
void checkPicture(const QString& fileName, const uint8_t* data, size_t size) {
    const QString path = writeFuzzFile(fileName, fuzzBytes(data, size));
    const LoadedPicture picture = loadPicture(path);
    if (picture.ok()) {
        require(picture.error.isEmpty(), "an error with a picture");
        // Widened before multiplying so that large sides cannot overflow an int. Four bytes are
        // counted per pixel and the limit is in megabytes: 8000 x 4000 gives 128,000,000 bytes,
        // within a limit of 128 (134,217,728).
        const qint64 bytes = qint64(picture.image.width()) * picture.image.height() * 4;
        require(bytes <= qint64(QImageReader::allocationLimit()) * 1024 * 1024,
                "a picture over the allocation limit");
    } else {
        require(picture.image.isNull(), "a picture with an error");
        require(picture.error.startsWith("Das Bild ") && picture.error.contains(path),
                "the loader's message");
    }
}
