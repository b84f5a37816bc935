// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/picture.h"

#include "pictures/jpeg_scans.h"

#include "testing/temp_home.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

// Both are opaque, but near() compares red, green and blue alone, so the alpha byte decides no
// check.
constexpr QRgb red = 0xffff0000;
constexpr QRgb blue = 0xff0000ff;

// Left half red, right half blue.
QImage twoColours() {
    // The colours meet at column 64 / 2 = 32, a multiple of both 8 and 16, so no JPEG block holds
    // both and the halves stay clean after compression.
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(red);
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 2; x < image.width(); ++x)
            image.setPixel(x, y, blue);
    return image;
}

// Noise compresses badly, so half of the file is well inside the picture data.
QImage noise() {
    QImage image(256, 256, QImage::Format_RGB32);
    // A fixed seed and quint32 arithmetic, which wraps modulo 2^32, give the same noise on every
    // run, so the halved file in the test below is the same kind of input each time.
    quint32 state = 12345;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1103515245 + 12345;
            // The shift drops the low 8 bits, the least random ones of such a generator, and
            // leaves 24 bits for red, green and blue under a full alpha byte.
            image.setPixel(x, y, 0xff000000 | (state >> 8));
        }
    }
    return image;
}

// Qt cannot write CMYK, so libjpeg does. Colours are given as Adobe writes them,
// inverted: 255 is no ink.
QByteArray cmykJpeg(J_COLOR_SPACE stored, const std::vector<JSAMPLE>& colour) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager has to be in place before jpeg_create_compress, which already reports its
    // own errors through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // With a null buffer and size 0, jpeg_mem_dest allocates the memory itself and the caller has
    // to free it.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 16;
    info.image_height = 16;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // The defaults depend on in_color_space, so that is set first; jpeg_set_colorspace then
    // replaces the stored colour space the defaults picked. For JCS_YCCK libjpeg converts the CMYK
    // samples while compressing.
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, stored);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row;
    // One line of 16 pixels with 4 samples each, 64 in all; since the picture has one colour, the
    // same row serves for every scanline.
    for (JDIMENSION x = 0; x < info.image_width; ++x)
        row.insert(row.end(), colour.begin(), colour.end());
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // buffer and size are final only after jpeg_finish_compress. QByteArray copies the bytes, so
    // the C buffer can be freed right after.
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

QString writeFile(const TempHome& home, const QString& name, const QByteArray& bytes) {
    // An existing file of that name is truncated, so a loop may write the same name again, as the
    // CMYK test does.
    const QString path = home.file(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

bool near(QRgb actual, QRgb expected) {
    // JPEG is lossy, so each channel may be off by up to 40: for red (255, 0, 0) the colour (215,
    // 40, 40) still passes and (214, 0, 0) does not.
    const int tolerance = 40;
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

TEST(Picture, ReadsJpegAndBmpByExtensionInAnyCase) {
    TempHome home;
    // The first item spells out std::pair so that the list has a type to deduce; the others are
    // converted to it.
    for (const auto& [name, format] :
         {std::pair{"Rahmen.jpg", "JPG"}, {"Rahmen.JPEG", "JPG"}, {"Rahmen.Bmp", "BMP"}}) {
        const LoadedPicture picture =
            loadPicture(writeFile(home, name, encoded(twoColours(), format)));
        ASSERT_TRUE(picture.ok()) << picture.error.toStdString();
        EXPECT_TRUE(picture.error.isEmpty());
        EXPECT_EQ(picture.image.size(), QSize(64, 48));
        // Both points lie 24 columns from the colour edge at 32, one in each half, so a mirrored
        // picture or swapped red and blue channels would fail.
        EXPECT_TRUE(near(picture.image.pixel(8, 8), red)) << name;
        EXPECT_TRUE(near(picture.image.pixel(56, 40), blue)) << name;
    }
}

TEST(Picture, ReadsGreyscaleJpeg) {
    TempHome home;
    QImage grey(20, 10, QImage::Format_Grayscale8);
    grey.fill(qRgb(100, 100, 100));
    const QString path = writeFile(home, "grau.jpg", encoded(grey, "JPG"));
    // Makes sure that the file really holds a single grey channel; otherwise the test would pass
    // without touching the greyscale case.
    ASSERT_EQ(QImageReader(path).imageFormat(), QImage::Format_Grayscale8);

    const LoadedPicture picture = loadPicture(path);
    ASSERT_TRUE(picture.ok()) << picture.error.toStdString();
    EXPECT_EQ(picture.image.size(), QSize(20, 10));
    EXPECT_TRUE(near(picture.image.pixel(10, 5), qRgb(100, 100, 100)));
}

TEST(Picture, ConvertsAdobeCmykAndYcckJpeg) {
    TempHome home;
    for (const J_COLOR_SPACE stored : {JCS_CMYK, JCS_YCCK}) {
        // In inverted samples {255, 0, 0, 255} means no cyan, full magenta, full yellow and no
        // black, which is red. Both stored forms start from the same samples and must come out
        // alike.
        const LoadedPicture picture =
            loadPicture(writeFile(home, "cmyk.jpg", cmykJpeg(stored, {255, 0, 0, 255})));
        ASSERT_TRUE(picture.ok()) << picture.error.toStdString();
        EXPECT_EQ(picture.image.size(), QSize(16, 16));
        EXPECT_TRUE(near(picture.image.pixel(8, 8), red)) << int(stored);
    }
}

// A header that promises a huge picture, and files of too many scans or too much
// decoding work, are refused before libjpeg allocates or decodes much.
TEST(Picture, RefusesJpegBombsAsTooLarge) {
    const QString corpus = QString(FUZZ_CORPUS) + "/picture_jpeg/";
    struct Case {
        const char* file;
        int scans;
    };
    // The header of the first claims 900 million pixels, about 3.6 GB at 4 bytes each. The last is
    // modest in size, but 64 scans over 4096 x 4096 add up to about a billion pixel visits.
    const Case cases[] = {
        {"size_bomb.jpg", 6},      // 16 x 16 with the header patched to 30000 x 30000
        {"704_scans.jpg", 704},    // every coefficient bit in a scan of its own
        {"64_scans_4096.jpg", 64}, // 4096 x 4096, too much work in all
    };
    for (const Case& c : cases) {
        const QString path = corpus + c.file;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        // Pins down what the corpus file contains, so that a replaced or cut file cannot pass by
        // being refused for another reason.
        EXPECT_EQ(jpegScanCount(file.readAll()), c.scans) << c.file;
        const LoadedPicture picture = loadPicture(path);
        EXPECT_FALSE(picture.ok()) << c.file;
        EXPECT_EQ(picture.error, "Das Bild ist zu groß: " + path);
    }
    // The counterpart to the refusals: a progressive JPEG normally spreads its picture over
    // several scans too, and the limits must let an ordinary one through.
    const LoadedPicture progressive = loadPicture(corpus + "progressive.jpg");
    ASSERT_TRUE(progressive.ok()) << progressive.error.toStdString();
    EXPECT_EQ(progressive.image.size(), QSize(16, 16));
}

TEST(Picture, BadFilesGiveAnErrorWithThePath) {
    TempHome home;
    const QByteArray jpeg = encoded(noise(), "JPG");
    const QByteArray bmp = encoded(twoColours(), "BMP");
    struct Case {
        QString name;
        QByteArray content;
        QString error; // "%1" stands for the path
    };
    // The extension picks the decoder, so BMP bytes named .jpg reach libjpeg, which reports their
    // "BM" (0x42 0x4d), and good JPEG bytes are refused under .png or without an extension. The
    // 300 bytes of kurz.bmp keep the headers whole and break off in the pixel rows.
    const std::vector<Case> cases = {
        {"halb.jpg", jpeg.left(jpeg.size() / 2),
         "Das Bild ist beschädigt: Premature end of JPEG file (%1)"},
        {"bitmap.jpg", bmp, "Das Bild ist beschädigt: Not a JPEG file: starts with 0x42 0x4d (%1)"},
        {"leer.jpeg", {}, "Das Bild ist beschädigt: Empty input file (%1)"},
        {"text.bmp", "Geburtstage\r\n", "Das Bild ist beschädigt: Unable to read image data (%1)"},
        {"leer.bmp", {}, "Das Bild ist beschädigt: Unable to read image data (%1)"},
        {"kurz.bmp", bmp.left(300),
         "Das Bild ist beschädigt: Die Bilddaten sind unvollständig (%1)"},
        {"bild.png", jpeg, "Unbekanntes Bildformat: %1"},
        {"bild", jpeg, "Unbekanntes Bildformat: %1"},
    };
    for (const Case& c : cases) {
        const QString path = writeFile(home, c.name, c.content);
        const LoadedPicture picture = loadPicture(path);
        EXPECT_FALSE(picture.ok()) << c.name.toStdString();
        EXPECT_TRUE(picture.image.isNull());
        EXPECT_EQ(picture.error, c.error.arg(path));
    }
    // Neither name was written above, so these paths do not exist; a missing file has a message of
    // its own, apart from the one for damage.
    for (const QString name : {"fehlt.jpg", "fehlt.bmp"}) {
        const QString path = home.path() + "/" + name;
        const LoadedPicture picture = loadPicture(path);
        EXPECT_FALSE(picture.ok());
        EXPECT_EQ(picture.error, "Das Bild lässt sich nicht lesen: " + path);
    }
}

} // namespace
