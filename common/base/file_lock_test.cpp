// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/file_lock.h"
#include "base/system_error_text.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

using Kind = FileLock::Kind;

// Checks the exclusion rules of FileLock with several locks in one process, then the German
// wording of system errors. This works without a second process because flock belongs to each
// separate opening of the file, so two FileLock objects compete as two programs would. A wait of 0
// makes each refusal immediate.
TEST(FileLock, WritersExcludeEachOtherAndReadersShare) {
    QTemporaryDir dir;
    const QString list = dir.path() + "/Geburtstage.ini";
    EXPECT_EQ(FileLock::lockPathFor(list), dir.path() + "/.Geburtstage.ini.lock");

    auto writer = std::make_unique<FileLock>(list, Kind::Exclusive);
    ASSERT_TRUE(writer->held());
    const FileLock second(list, Kind::Exclusive, 0);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(second.error(), EWOULDBLOCK);
    EXPECT_FALSE(FileLock(list, Kind::Shared, 0).held());
    // Destroying the writer closes its descriptor; until then the readers below would be refused.
    writer.reset();

    const FileLock reader(list, Kind::Shared, 0);
    EXPECT_TRUE(reader.held());
    // This temporary lock ends with its statement, so only reader stands in the way of the
    // exclusive attempt below.
    EXPECT_TRUE(FileLock(list, Kind::Shared, 0).held());
    EXPECT_FALSE(FileLock(list, Kind::Exclusive, 0).held());
}

TEST(FileLock, AReaderWhereNoneCanWriteNeedsNoLockFile) {
    QTemporaryDir dir;
    const QString missing = dir.path() + "/fehlt/Geburtstage.ini";
    // The folder "fehlt" is never created, so opening the lock file fails with ENOENT, which a
    // shared lock accepts and an exclusive one reports.
    EXPECT_TRUE(FileLock(missing, Kind::Shared, 0).held());
    const FileLock writer(missing, Kind::Exclusive, 0);
    EXPECT_FALSE(writer.held());
    EXPECT_EQ(writer.error(), ENOENT);
}

TEST(SystemErrorText, CommonErrorsInGermanOthersAsTheSystemSays) {
    EXPECT_EQ(germanSystemError(ENOENT), QString::fromUtf8("Datei oder Ordner nicht vorhanden"));
    EXPECT_EQ(germanSystemError(EACCES), "Zugriff verweigert");
    // The system's own message text is accepted in place of a number and gives the German wording
    // too.
    EXPECT_EQ(germanSystemError(QString::fromLocal8Bit(std::strerror(ENOSPC))),
              QString::fromUtf8("Kein Platz mehr auf dem Datenträger"));
    EXPECT_EQ(germanSystemError(EXDEV), QString::fromLocal8Bit(std::strerror(EXDEV)));
    EXPECT_EQ(germanSystemError("etwas anderes"), "etwas anderes");
}

} // namespace
