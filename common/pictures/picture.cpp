// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/picture.h"

#include "pictures/jpeg_scans.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// A progressive file may hold hundreds of scans, each a pass over the whole
// picture: a small file could keep the window busy for many seconds. Common
// files have up to about a dozen.
constexpr int maxScans = 100;
// Scans times pixels: at most about a second of decoding.
constexpr qint64 decodingBudget = 400'000'000;

// libjpeg reports errors by calling error_exit, which would end the program;
// ours jumps back to the decoder with the library's text instead. The progress
// monitor jumps back the same way when the decoding goes over its budget.
struct JpegErrors {
    jpeg_error_mgr manager;
    jpeg_progress_mgr progress;
    qint64 pixels;
    bool overBudget;
    std::jmp_buf jump;
    char text[JMSG_LENGTH_MAX];
};

[[noreturn]] void jumpBack(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    errors->manager.format_message(info, errors->text);
    std::longjmp(errors->jump, 1);
}

// A warning means truncated or corrupt data, which libjpeg would fill with grey.
void failOnWarning(j_common_ptr info, int level) {
    if (level < 0)
        jumpBack(info);
}

bool withinBudget(int scans, qint64 pixels) {
    return scans <= maxScans && scans * pixels <= decodingBudget;
}

// Called by libjpeg as it reads each row of blocks, scan by scan.
void checkBudget(j_common_ptr common) {
    auto* info = reinterpret_cast<j_decompress_ptr>(common);
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    if (!withinBudget(info->input_scan_number, errors->pixels)) {
        errors->overBudget = true;
        std::longjmp(errors->jump, 1);
    }
}

QString damaged(const QString& path, const QString& reason) {
    return "Das Bild ist beschädigt: " + reason + " (" + path + ")";
}

QString tooLarge(const QString& path) {
    return "Das Bild ist zu groß: " + path;
}

qint64 allocationLimit() {
    return qint64(QImageReader::allocationLimit()) * 1024 * 1024;
}

// The picture itself and, for a file of several scans, the coefficients libjpeg
// keeps for all of them, two bytes per sample: checked from the header, before
// libjpeg allocates either.
bool withinAllocationLimit(const jpeg_decompress_struct& info, int scans) {
    const qint64 pixels = qint64(info.image_width) * info.image_height;
    const qint64 coefficients = scans > 1 ? pixels * info.num_components * 2 : 0;
    return pixels * 4 + coefficients <= allocationLimit();
}

// Adobe writes CMYK inverted (0 = full ink), as nearly every CMYK JPEG is made.
void cmykRowToRgb(const JSAMPLE* cmyk, uchar* rgb, JDIMENSION width, bool inverted) {
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        const int k = inverted ? cmyk[3] : 255 - cmyk[3];
        for (int channel = 0; channel < 3; ++channel) {
            const int ink = inverted ? cmyk[channel] : 255 - cmyk[channel];
            rgb[channel] = uchar(ink * k / 255);
        }
    }
}

// Only the caller's objects are touched after setjmp, so the jump back leaves
// nothing half-built in this frame. The caller destroys the decompressor.
bool decodeJpeg(jpeg_decompress_struct& info, JpegErrors& errors, const QByteArray& data,
                QImage& image, QString& error, const QString& path) {
    if (setjmp(errors.jump)) {
        image = QImage();
        error =
            errors.overBudget ? tooLarge(path) : damaged(path, QString::fromLocal8Bit(errors.text));
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    const int scans = jpegScanCount(data);
    errors.pixels = qint64(info.image_width) * info.image_height;
    if (!withinAllocationLimit(info, scans) || !withinBudget(scans, errors.pixels)) {
        error = tooLarge(path);
        return false;
    }
    info.mem->max_memory_to_use = allocationLimit();
    errors.progress.progress_monitor = checkBudget;
    info.progress = &errors.progress;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_RGB:
    case JCS_YCbCr:
        info.out_color_space = JCS_RGB;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        info.out_color_space = JCS_CMYK;
        break;
    default:
        error = "Der Farbraum des Bildes wird nicht unterstützt: " + path;
        return false;
    }
    jpeg_start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    if (image.isNull()) {
        error = tooLarge(path);
        return false;
    }
    JSAMPARRAY cmykRow = cmyk ? info.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&info),
                                                       JPOOL_IMAGE, info.output_width * 4, 1)
                              : nullptr;
    while (info.output_scanline < info.output_height) {
        uchar* line = image.scanLine(int(info.output_scanline));
        if (cmyk) {
            jpeg_read_scanlines(&info, cmykRow, 1);
            cmykRowToRgb(cmykRow[0], line, info.output_width, info.saw_Adobe_marker);
        } else {
            JSAMPROW row = line;
            jpeg_read_scanlines(&info, &row, 1);
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

LoadedPicture loadJpeg(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, "Das Bild lässt sich nicht lesen: " + path};
    const QByteArray data = file.readAll();
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpBack;
    errors.manager.emit_message = failOnWarning;
    LoadedPicture picture;
    decodeJpeg(info, errors, data, picture.image, picture.error, path);
    jpeg_destroy_decompress(&info);
    return picture;
}

quint32 littleEndian(const QByteArray& data, qsizetype at, int bytes) {
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | quint8(data[at + i]);
    return value;
}

// Qt's BMP reader leaves the rows it cannot read uninitialised and still reports
// success; the header says how many bytes of pixels the file must hold.
bool bmpPixelsComplete(const QByteArray& data, QSize decoded) {
    if (data.size() < 26)
        return false;
    const quint32 pixelsAt = littleEndian(data, 10, 4);
    const quint32 headerSize = littleEndian(data, 14, 4);
    const bool core = headerSize == 12;
    if (!core && data.size() < 38)
        return false;
    const qint64 width = core ? littleEndian(data, 18, 2) : qint32(littleEndian(data, 18, 4));
    const qint64 height =
        core ? littleEndian(data, 20, 2) : qAbs(qint64(qint32(littleEndian(data, 22, 4))));
    if (decoded != QSize(int(width), int(height)))
        return false;
    const quint32 bitsPerPixel = littleEndian(data, core ? 24 : 28, 2);
    const quint32 compression = core ? 0 : littleEndian(data, 30, 4);
    qint64 pixelBytes = 0;
    switch (compression) {
    case 0: // uncompressed
    case 3: // bit fields
    case 6: // bit fields with alpha
        pixelBytes = (width * bitsPerPixel + 31) / 32 * 4 * height;
        break;
    case 1: // run-length coded, the stream's length is in the header
    case 2:
        pixelBytes = qMax<qint64>(littleEndian(data, 34, 4), 2);
        break;
    default:
        return false;
    }
    return data.size() >= qint64(pixelsAt) + pixelBytes;
}

LoadedPicture loadBmp(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, "Das Bild lässt sich nicht lesen: " + path};
    QByteArray data = file.readAll();
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "bmp");
    LoadedPicture picture;
    if (!reader.read(&picture.image)) {
        picture.image = QImage();
        picture.error = damaged(path, reader.errorString());
    } else if (!bmpPixelsComplete(data, picture.image.size())) {
        picture.image = QImage();
        picture.error = damaged(path, "Die Bilddaten sind unvollständig");
    }
    return picture;
}

} // namespace

LoadedPicture loadPicture(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == "jpg" || extension == "jpeg")
        return loadJpeg(path);
    if (extension == "bmp")
        return loadBmp(path);
    return {{}, "Unbekanntes Bildformat: " + path};
}
