// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/temp_home.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Started as root on behalf of a user (nobody), with the split made to fail by a
// preloaded library: the program ends with a message and exit code 1 before Qt
// starts. Had it gone on, Qt would have looked for a display platform that does
// not exist and aborted instead.
TEST(SplitFailure, EndsTheProgramBeforeAnyWindow) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "the split is made only as root";
    TempHome home;
    QTemporaryDir folder;
    const struct {
        const char* program;
        const char* call;
        const char* message;
    } cases[] = {
        {SETUP_PROGRAM, "socketpair",
         "Setup: could not start its root side apart from the window: Too many open files\n"},
        {SETUP_PROGRAM, "fork",
         "Setup: could not start its root side apart from the window: Resource temporarily "
         "unavailable\n"},
        {UNINSTALL_PROGRAM, "fork",
         "Uninstall: could not start its root side apart from the window: Resource temporarily "
         "unavailable\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.program) + " " + row.call);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("SUDO_UID", "65534");
        environment.insert("LD_PRELOAD", SPLIT_FAILURE_SHIM);
        environment.insert("QUENDRIX_FAIL_SPLIT", row.call);
        environment.insert("QT_QPA_PLATFORM", "quendrix-no-such-platform");
        // A sanitizer build wants its runtime first; the shim comes before it here.
        environment.insert("ASAN_OPTIONS",
                           environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.start(row.program, {"Geburtstage"});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_EQ(process.readAllStandardError().toStdString(), row.message);
    }
}

} // namespace
