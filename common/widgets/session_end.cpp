// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/session_end.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Both ends stay -1 until the first successful routeSessionEnd; a later call reuses the pipe.
int signalPipe[2] = {-1, -1};
std::function<void()> endAtExit;

// Only what is safe in a signal handler: one byte into the pipe.
void noteSignal(int) {
    // The write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = 1;
    (void)!::write(signalPipe[1], &byte, 1);
    errno = saved;
}

void runEndAtExit() {
    if (endAtExit)
        endAtExit();
}

void catchSignals() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

} // namespace

void routeSessionEnd(QWidget& mainWindow, std::function<void()> endWithoutDisplay) {
    // Neither end blocks: a full pipe cannot stall the handler, and the reading loop below ends
    // once the pipe is empty. Without a pipe nothing is routed and the signals keep their
    // handling.
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    QPointer<QWidget> window(&mainWindow);
    const auto end = [window] {
        if (window)
            window->close();
        QCoreApplication::quit();
    };
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &mainWindow);
    QObject::connect(notifier, &QSocketNotifier::activated, &mainWindow, [end] {
        char bytes[16];
        // Empties the pipe, so signals that came together lead to one end and the notifier does
        // not fire again for them.
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        end();
    });
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &mainWindow, end,
                     Qt::DirectConnection);
    // After the pipe exists, since the handler writes to it.
    catchSignals();

    // Registered late, so it runs before the exit destroys what the end needs.
    static const bool registered = std::atexit(runEndAtExit) == 0;
    Q_UNUSED(registered);
    endAtExit = std::move(endWithoutDisplay);
    // Once the window is gone, the exit has nothing left to run.
    QObject::connect(&mainWindow, &QObject::destroyed, [] { endAtExit = nullptr; });
}
