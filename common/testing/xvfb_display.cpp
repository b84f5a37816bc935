// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/xvfb_display.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int startTimeoutMs = 20000;

} // namespace

// Ends with pid positive and display set, or with pid at -1 and the reason in problem. xdotool is
// looked for as well because showsWindow() depends on it.
XvfbDisplay::XvfbDisplay() {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty()) {
        problem = "Xvfb or xdotool is not installed (scripts/install-deps.sh installs both)";
        return;
    }
    int channel[2];
    // Close-on-exec keeps both ends out of programs started from here; the child lifts it for
    // descriptor 3 alone.
    if (::pipe2(channel, O_CLOEXEC) != 0) {
        problem = "no pipe for Xvfb's display number";
        return;
    }
    // Encoded before the fork, so the child needs no memory of its own: in the copy of a threaded
    // process the allocator's lock may stay held for good.
    const QByteArray program = QFile::encodeName(xvfb);
    pid = ::fork();
    if (pid == 0) {
        // Xvfb picks a free display number itself and writes it to this descriptor.
        // Without -noreset it starts afresh whenever its last client leaves: a
        // window search ending just as the program connects would cost the program
        // its display.
        if (channel[1] == 3)
            ::fcntl(3, F_SETFD, 0);
        else
            ::dup2(channel[1], 3);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        ::execl(program.constData(), "Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24",
                "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(channel[1]);
    QByteArray number;
    pollfd wait{channel[0], POLLIN, 0};
    // For display 12 the bytes "12\n" arrive and become ":12". The time limit counts anew for each
    // byte. If Xvfb ends early, its end of the pipe closes and the read returns 0, which leaves
    // the loop without waiting out the limit.
    while (!number.endsWith('\n') && ::poll(&wait, 1, startTimeoutMs) > 0) {
        char byte;
        if (::read(channel[0], &byte, 1) != 1)
            break;
        number.append(byte);
    }
    ::close(channel[0]);
    // The line break proves the number is whole. A failed fork lands here too, and kill() then has
    // nothing to do.
    if (pid < 0 || !number.endsWith('\n')) {
        problem = "Xvfb did not start";
        kill();
        pid = -1;
        return;
    }
    display = ":" + QString::fromLatin1(number.trimmed());
}

XvfbDisplay::~XvfbDisplay() {
    kill();
}

// Reads the environment anew at each call, so variables the test has set by then reach the
// program.
QProcessEnvironment XvfbDisplay::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
}

bool XvfbDisplay::showsWindow(const QString& titlePattern) const {
    QProcess search;
    search.setProcessEnvironment(environment());
    search.start("xdotool", {"search", "--onlyvisible", "--name", titlePattern});
    // xdotool exits with 0 when its search finds a window. A search that does not start or finish
    // in time counts as no window.
    return search.waitForFinished() && search.exitCode() == 0;
}

void XvfbDisplay::kill() {
    // Makes a second call harmless, as when the destructor follows a kill() in the test. The check
    // matters: a pid of -1 would send the signal to every process the user may signal.
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}
