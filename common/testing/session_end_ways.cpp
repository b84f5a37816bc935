// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/session_end_ways.h"

#include "testing/wait_for.h"
#include "testing/xvfb_display.h"

#include <QProcess>

#include <csignal>

// Starts a program on a virtual display and later ends it by a signal or by killing that display,
// following the process state each time.
const SessionEndWay sessionEndWays[4] = {
    {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}, {"display lost", 0}};

bool startShowing(QProcess& program, const XvfbDisplay& display, const QString& path,
                  const QString& folder, const QString& titlePattern) {
    program.setProcessEnvironment(display.environment());
    program.setWorkingDirectory(folder);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(path, {});
    if (!program.waitForStarted())
        return false;
    // Also stops when the program ends, so an early exit does not use up the whole wait.
    waitFor([&] {
        return display.showsWindow(titlePattern) || program.state() == QProcess::NotRunning;
    });
    // Checked afresh, because the wait can end without a window.
    return program.state() == QProcess::Running && display.showsWindow(titlePattern);
}

bool endTheWay(QProcess& program, XvfbDisplay& display, const SessionEndWay& way) {
    // Signal 0 would end nothing, as kill only checks with it that the process exists, so it is
    // free to mark the lost display.
    if (way.signal)
        ::kill(static_cast<pid_t>(program.processId()), way.signal);
    else
        display.kill();
    return waitFor([&] { return program.state() == QProcess::NotRunning; });
}
