// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/process_start.h"

#include "testing/temp_home.h"
#include "testing/wait_for.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// The line the started program writes, once it is whole.
QByteArray waitForLine(const QString& path) {
    // Opens the file afresh on each call; while it does not exist yet, the content is empty and
    // the wait goes on.
    const auto content = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // The shell's redirect creates the file before anything is written, so the final newline, not
    // the file's existence, shows the line is complete.
    waitFor([&content] { return content().endsWith('\n'); });
    return content().trimmed();
}

TEST(ProcessStart, StartsAPathInItsWorkingFolder) {
    TempHome home;
    const QString script = home.file("opt/Prog/Prog");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\npwd > \"$1\"\n");
    // Closing flushes the script and ends the write access, as Linux refuses to execute a file
    // still open for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_TRUE(startProcess(script, {home.path() + "/ran"}, home.path() + "/opt/Prog"));
    EXPECT_EQ(waitForLine(home.path() + "/ran"), (home.path() + "/opt/Prog").toUtf8());
}

TEST(ProcessStart, BareNameIsFoundInPathAndMissingOnesFail) {
    TempHome home;
    EXPECT_EQ(findProgram("sh"), QStandardPaths::findExecutable("sh"));
    // After "-c" and its command, sh takes the next argument as $0, here the output path.
    ASSERT_TRUE(startProcess("sh", {"-c", "echo da > \"$0\"", home.path() + "/ran"}));
    EXPECT_EQ(waitForLine(home.path() + "/ran"), "da");
    EXPECT_FALSE(startProcess("no-such-program-quendrix"));
    // Contains a "/", so it fails the file check without a PATH search.
    EXPECT_FALSE(startProcess(home.path() + "/missing"));
}

} // namespace
