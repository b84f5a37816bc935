// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/append_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks appendToFile against real files in temporary folders, reading the bytes back for the
// successful case.
QByteArray contents(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

TEST(AppendFileTest, CreatesTheFileAndAddsAtItsEnd) {
    QTemporaryDir dir;
    const QString path = dir.filePath("log.txt");

    // The first call has to create the file, the second has to keep its line.
    EXPECT_TRUE(appendToFile(path, "eins\r\n"));
    EXPECT_TRUE(appendToFile(path, "zwei\r\n"));

    EXPECT_EQ(contents(path), QByteArray("eins\r\nzwei\r\n"));
}

TEST(AppendFileTest, FailsWhenNothingCanBeOpenedOrWritten) {
    QTemporaryDir dir;
    // O_CREAT makes the file but not the folder above it.
    EXPECT_FALSE(appendToFile(dir.filePath("fehlt/log.txt"), "x"));
    // A folder cannot be opened for writing.
    EXPECT_FALSE(appendToFile(dir.path(), "x"));
    // A full disk takes nothing.
    EXPECT_FALSE(appendToFile("/dev/full", "x"));
}

} // namespace
