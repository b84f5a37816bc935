// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/temp_home.h"

#include <QByteArray>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Runs the built program on a pseudo-terminal and checks that Ctrl-C at its password prompt ends
// it by that signal and brings the echo back. The test keeps the controlling side: readUntil waits
// for the prompt, echoes reads the terminal's flags before and after. As echoes also gives false
// when the flags cannot be read, only the last check proves that they can be.
bool echoes(int terminal) {
    termios now{};
    return ::tcgetattr(terminal, &now) == 0 && (now.c_lflag & ECHO) != 0;
}

// Reads what the program writes to its terminal until the text shows, or it ends.
bool readUntil(int terminal, const QByteArray& text) {
    QByteArray seen;
    pollfd wait{terminal, POLLIN, 0};
    // The text may arrive in pieces, so all bytes seen so far are searched; the 60 seconds count
    // for each wait, not for the whole.
    while (!seen.contains(text) && ::poll(&wait, 1, 60000) > 0) {
        char buffer[256];
        const ssize_t got = ::read(terminal, buffer, sizeof buffer);
        if (got <= 0)
            return false;
        seen.append(buffer, got);
    }
    return seen.contains(text);
}

TEST(PasswordPrompt, CtrlCAtTheHiddenPromptGivesTheTerminalItsEchoBack) {
    TempHome home;
    int terminal = -1;
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::execl(GEBURTSTAGE_PROGRAM, GEBURTSTAGE_PROGRAM, "--import", "http://127.0.0.1:9/k/",
                "--user", "anna", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The program turns the echo off and sets its signal handlers before it prints the prompt, so
    // the key must not be sent earlier.
    ASSERT_TRUE(readUntil(terminal, "Passwort"));
    EXPECT_FALSE(echoes(terminal));
    // Byte 3 is Ctrl-C; the terminal itself turns it into SIGINT for the program.
    const char interrupt = 3;
    ASSERT_EQ(::write(terminal, &interrupt, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A normal exit would not do: the handler has to raise the signal again after restoring the
    // terminal.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    EXPECT_TRUE(echoes(terminal));
    ::close(terminal);
}

} // namespace
