// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/weck_log.h"

#include "base/clock.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace wecker {
namespace {

// Checks the text of log lines by itself and then the files that schreiblog leaves in a temporary
// folder, read back as raw bytes. The moments lie around the turn of the year, where a shifted
// hour and an unshifted date part ways.
QByteArray contents(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

TEST(WeckLogTest, LinesCarryTheShiftedHourAndTheSystemDate) {
    struct Case {
        LogKind kind;
        DateTimeValue now;
        int offset;
        QString line;
    };
    // 23:30 with offset 2 becomes 01:30 but keeps 31.12., and 00:05:09 with offset -1 becomes
    // 23:05:09 still on 01.01.
    const Case cases[] = {
        {LogKind::Start, makeDateTime(2024, 12, 3, 7, 45, 10), 0, "Start : 03.12.2024  07:45:10"},
        {LogKind::Stop, makeDateTime(2024, 12, 31, 23, 30, 0), 2, "Stop  : 31.12.2024  01:30:00"},
        {LogKind::Stop, makeDateTime(2025, 1, 1, 0, 5, 9), -1, "Stop  : 01.01.2025  23:05:09"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(logLine(c.kind, c.now, c.offset).toStdString(), c.line.toStdString());
}

TEST(WeckLogTest, AppendsToTheFileOfTheSystemMonth) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    schreiblog(folder, LogKind::Start, makeDateTime(2024, 12, 31, 8, 0, 0), 0);
    // Shifted, this moment would fall into January, yet it belongs in December's file behind the
    // first line.
    schreiblog(folder, LogKind::Stop, makeDateTime(2024, 12, 31, 23, 30, 0), 2);
    schreiblog(folder, LogKind::Start, makeDateTime(2025, 1, 1, 0, 1, 2), 0);

    EXPECT_EQ(contents(folder + "Log202412.txt"),
              QByteArray("Start : 31.12.2024  08:00:00\r\nStop  : 31.12.2024  01:30:00\r\n"));
    EXPECT_EQ(contents(folder + "Log202501.txt"), QByteArray("Start : 01.01.2025  00:01:02\r\n"));
}

TEST(WeckLogTest, AFolderThatCannotTakeTheFileDropsTheLine) {
    QTemporaryDir dir;
    // The folder is never created, so the file cannot be created either, and the call must simply
    // return.
    const QString missing = dir.path() + "/fehlt/";
    schreiblog(missing, LogKind::Start, makeDateTime(2024, 12, 31), 0);
    EXPECT_FALSE(QFile::exists(logFilePath(missing, makeDateTime(2024, 12, 31))));
}

} // namespace
} // namespace wecker
