// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/data_files.h"

#include "testing/temp_home.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace wecker {
namespace {

// Writes the default sounds into a fresh temporary home and reads them back, checking their wave
// headers, that existing files are kept, and that a failed write reports an error. The header is
// read field by field in file order, so the order of reads in readWaveHeader has to follow the
// format.
struct WaveHeader {
    QByteArray riff, wave, fmt, data;
    quint32 riffSize = 0, fmtSize = 0, sampleRate = 0, byteRate = 0, dataSize = 0;
    quint16 format = 0, channels = 0, blockAlign = 0, bitsPerSample = 0;
};

WaveHeader readWaveHeader(const QByteArray& bytes) {
    QDataStream in(bytes);
    // RIFF numbers are little-endian, while QDataStream reads big-endian unless told otherwise.
    in.setByteOrder(QDataStream::LittleEndian);
    WaveHeader h;
    auto tag = [&in] {
        QByteArray four(4, '\0');
        // Read raw, because the stream's own operator for QByteArray expects a length in front of
        // the bytes.
        in.readRawData(four.data(), 4);
        return four;
    };
    h.riff = tag();
    in >> h.riffSize;
    h.wave = tag();
    h.fmt = tag();
    in >> h.fmtSize >> h.format >> h.channels >> h.sampleRate >> h.byteRate >> h.blockAlign >>
        h.bitsPerSample;
    h.data = tag();
    in >> h.dataSize;
    return h;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

class DataFiles : public testing::Test {
protected:
    // Must stay above folder, whose initial value is built from the home's path.
    TempHome home;
    QString folder = home.path() + "/Wecker/";
    void SetUp() override { QDir().mkpath(folder); }
};

TEST_F(DataFiles, DefaultSoundsAreShortMono8Bit22050HzWaves) {
    ASSERT_EQ(writeMissingDefaultSounds(folder), "");
    for (const QString& name : defaultSoundNames()) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = fileBytes(folder + name);
        const WaveHeader h = readWaveHeader(bytes);
        EXPECT_EQ(h.riff, "RIFF");
        EXPECT_EQ(h.wave, "WAVE");
        EXPECT_EQ(h.fmt, "fmt ");
        EXPECT_EQ(h.fmtSize, 16u);
        // Format 1 is uncompressed PCM. With one channel of 8 bits a sample is one byte, so the
        // byte rate equals the sample rate.
        EXPECT_EQ(h.format, 1u);
        EXPECT_EQ(h.channels, 1u);
        EXPECT_EQ(h.sampleRate, 22050u);
        EXPECT_EQ(h.byteRate, 22050u);
        EXPECT_EQ(h.blockAlign, 1u);
        EXPECT_EQ(h.bitsPerSample, 8u);
        EXPECT_EQ(h.data, "data");
        // The RIFF size leaves out its own tag and size field, 8 bytes. The samples start after 12
        // + 24 + 8 = 44 bytes.
        EXPECT_EQ(h.riffSize, quint32(bytes.size() - 8));
        EXPECT_EQ(h.dataSize, quint32(bytes.size() - 44));
        // One byte per sample makes the data size a sample count: 44100 bytes would last 2
        // seconds.
        const double seconds = h.dataSize / 22050.0;
        EXPECT_GT(seconds, 0.5);
        EXPECT_LT(seconds, 5.0);
    }
}

TEST_F(DataFiles, DefaultSoundsAreWrittenWhenMissingButNeverOverwritten) {
    ASSERT_EQ(writeMissingDefaultSounds(folder), "");
    const QByteArray mittag = fileBytes(folder + "Mittag.wav");
    QFile::remove(folder + "Mittag.wav");
    QFile own(folder + "Kaffee.wav");
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    // Not a wave at all, which shows that the content of an existing file is not looked at.
    own.write("mein eigener Klang");
    own.close();

    ASSERT_EQ(writeMissingDefaultSounds(folder), "");
    EXPECT_EQ(fileBytes(folder + "Mittag.wav"), mittag);
    EXPECT_EQ(fileBytes(folder + "Kaffee.wav"), "mein eigener Klang");
}

TEST_F(DataFiles, SoundsThatCannotBeWrittenGiveTheSystemsErrorText) {
    // This folder is never created, so the first sound already fails and ends the run.
    const QString missingFolder = home.path() + "/fehlt/";
    EXPECT_NE(writeMissingDefaultSounds(missingFolder), "");
    EXPECT_FALSE(QFile::exists(missingFolder + "Kaffee.wav"));
}

} // namespace
} // namespace wecker
