// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/weck_form_fixture.h"

#include "about_box.h"
#include "desktop/bring_forward.h"
#include "desktop/folders.h"
#include "settings/registry.h"
#include "testing/wait_for.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace wecker {
namespace {

// Runs the built program as a separate process and checks its answers to options and how a second
// start behaves beside a running copy. The processes work on the same settings store and data
// folder as the test, so their doings are read from files: the Start line in the log, the table,
// and the hash over everything written. In one test the running copy is itself a process; in the
// other the test's own windows play that part.
class ProgramTest : public testing::Test, public WeckFormFixture {
protected:
    ProgramTest() {
        // Logging on: a copy that runs its start writes a Start line.
        RegistryKey::openForWriting(Hive::CurrentUser, "Software\\Quendrix\\Wecker", true)
            ->writeDWord("Logging", 1);
    }
    void startProgram(QProcess& process) {
        process.setWorkingDirectory(prog);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(WECKER_PROGRAM, {});
        ASSERT_TRUE(process.waitForStarted());
    }
    static bool ended(const QProcess& process) { return process.state() == QProcess::NotRunning; }
    // Every file of the settings store and the data folder with its contents.
    QByteArray writtenState() const {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString& root : {folders::userConfig(), daten}) {
            QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                file.open(QIODevice::ReadOnly);
                // Path and contents both enter the hash, so a new, renamed or removed file changes
                // it as much as an edited one.
                hash.addData(file.fileName().toUtf8());
                hash.addData(file.readAll());
            }
        }
        return hash.result();
    }
    // Without a log file the path is empty and the count is 0, so this can be polled before the
    // first line is written.
    int logLines() const {
        QFile file(logFilePath());
        file.open(QIODevice::ReadOnly);
        return file.readAll().count('\n');
    }
    QString logFilePath() const {
        QDirIterator logs(daten, {"Log*.txt"}, QDir::Files);
        return logs.hasNext() ? logs.next() : QString();
    }
};

// Without a display a window start fails, so an answer shows that none was tried.
TEST_F(ProgramTest, HelpAndWrongOptionsAnswerWithoutADisplay) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    // Replaces a platform inherited from the test run, which might need no display at all.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    const struct {
        QStringList options;
        int code;
    } runs[] = {{{"--help"}, 0}, {{"-h"}, 0}, {{"--bunt"}, 2}};
    for (const auto& run : runs) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(WECKER_PROGRAM, run.options);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), run.code) << run.options.join(' ').toStdString();
        // Help goes to standard output with code 0, a refused option to standard error with code
        // 2.
        const QByteArray said =
            run.code == 0 ? process.readAllStandardOutput() : process.readAllStandardError();
        EXPECT_TRUE(said.startsWith(run.code == 0 ? "Aufruf: Wecker" : "Wecker: Unbekannte Option"))
            << said.constData();
    }
    EXPECT_FALSE(QFile::exists(daten + "Weckzeit.ini"));
}

TEST_F(ProgramTest, ASecondStartEndsWithZeroBeforeItReadsOrWritesAnything) {
    QProcess first;
    startProgram(first);
    // The Start line comes before the table; nothing is written after the table
    // until the end.
    ASSERT_TRUE(waitFor([&] {
        // The wait also stops when the first copy ends early; the next assertion then reports
        // that.
        return (logLines() == 1 && QFile::exists(daten + "Weckzeit.ini")) || ended(first);
    }));
    ASSERT_FALSE(ended(first));
    ASSERT_TRUE(findWindow("Info Wecker"));
    // Taken only after the first copy has finished its own writing, so that a difference later can
    // come only from the second.
    const QByteArray before = writtenState();

    QProcess second;
    startProgram(second);
    ASSERT_TRUE(waitFor([&] { return ended(second); }));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(writtenState(), before);
    // A second Start line would mean that the second copy had gone on into its normal start.
    EXPECT_EQ(logLines(), 1);
    EXPECT_FALSE(ended(first));

    first.terminate();
    first.waitForFinished();
}

TEST_F(ProgramTest, ASecondStartBringsTheRunningCopyOutOfTheTray) {
    // The test takes the place of the running copy, so the claim has to be made before the program
    // is started.
    const auto claimed = claimOrWake(infoWeckerTitle);
    ASSERT_TRUE(claimed);
    WindowMessageReceiver& receiver = *claimed;
    startWith({"", "1111111 09:00 Kaffee"});
    createAboutBox(receiver);
    form->show();
    // Called directly, so the test need not wait for the timer that sends the window to the tray.
    form->HideTimerTimer();
    ASSERT_FALSE(form->isVisible());
    ASSERT_TRUE(find<QSystemTrayIcon>("TrayIcon")->isVisible());
    const QByteArray before = writtenState();

    QProcess second;
    startProgram(second);
    ASSERT_TRUE(waitFor([&] { return ended(second); }));
    EXPECT_EQ(second.exitCode(), 0);
    // The call to come forward is handled in this process and may arrive after the second copy has
    // ended, so it gets its own wait.
    ASSERT_TRUE(waitFor([&] { return form->isVisible(); }));
    EXPECT_FALSE(form->isMinimized());
    EXPECT_TRUE(find<QSystemTrayIcon>("TrayIcon")->isVisible());
    EXPECT_EQ(writtenState(), before);
}

} // namespace
} // namespace wecker
