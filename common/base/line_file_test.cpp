// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/codepage.h"
#include "base/line_file.h"
#include "testing/temp_home.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// Tests the code page mapping, the splitting and joining of lines, and the behaviour of failed
// writes. The two helpers read and write raw bytes, so the expectations on file content do not
// depend on the functions under test. Files lie in a TempHome made anew for each test that needs
// one.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

} // namespace

TEST(CodePage, MapsTheWindowsRangeAndReplacesTheRest) {
    // The literal is split after \xDC because "be" are hex digits and would be read as part of the
    // escape.
    EXPECT_EQ(toCodePage(QString::fromUtf8("Übermorgen €")), QByteArray("\xDC"
                                                                        "bermorgen \x80"));
    EXPECT_EQ(fromCodePage(QByteArray("\xE4\x84\x9F")), QString::fromUtf8("ä„Ÿ"));
    // The emoji takes two UTF-16 units in a QString but must give a single "?".
    EXPECT_EQ(toCodePage(QString::fromUtf8("Ω😀x")), QByteArray("??x"));
    EXPECT_EQ(throughCodePage(QString::fromUtf8("Jürgen ✓")), QString::fromUtf8("Jürgen ?"));
    // Every byte survives a round trip.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(toCodePage(fromCodePage(all)), all);
}

TEST(LineFile, LinesEndAtLfWithOrWithoutCr) {
    EXPECT_EQ(decodeLines("a\r\nb\nc"), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(decodeLines("a\r\n\r\n"), (QStringList{"a", ""}));
    // A CR in the middle of a line does not end it.
    EXPECT_EQ(decodeLines("a\rb\n"), (QStringList{"a\rb"}));
    EXPECT_EQ(decodeLines(""), QStringList());
    EXPECT_EQ(decodeLines("x\r"), (QStringList{"x\r"}));
}

TEST(LineFile, WritesCodePageWithCrLf) {
    TempHome home;
    const QString path = home.file("list.ini");
    ASSERT_EQ(writeLineFile(path, {QString::fromUtf8("24.12. Jürgen"), ""}), QString());
    EXPECT_EQ(readBytes(path), QByteArray("24.12. J\xFCrgen\r\n\r\n"));
    EXPECT_EQ(readLineFile(path), (QStringList{QString::fromUtf8("24.12. Jürgen"), ""}));
    EXPECT_FALSE(readLineFile(home.file("missing.ini")));
}

TEST(LineFile, FailedWriteLeavesTheOldFileWhole) {
    TempHome home;
    const QString path = home.file("list.ini");
    writeBytes(path, "old\r\n");
    // A file size limit makes the write fail halfway, as a full disk would.
    signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    // The line needs 202 bytes with its CR LF, so 64 cannot hold it. Only the soft limit is
    // lowered, which lets the process raise it again.
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    const QString error = writeLineFile(path, {QString(200, 'x')});
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_NE(error, QString());
    EXPECT_EQ(readBytes(path), QByteArray("old\r\n"));
    // The unfinished new file must be gone as well, leaving the old one alone in the folder.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList{"list.ini"});
}

TEST(LineFile, WriteIntoMissingFolderReportsAnError) {
    TempHome home;
    EXPECT_NE(writeLineFile(home.path() + "/no/such/folder/list.ini", {"x"}), QString());
}
