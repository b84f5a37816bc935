// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <sys/types.h>

// A virtual X display of its own for a test that runs a program as the user
// would: started on a free display number, ended by the test or at the latest
// when the object goes.
class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // False where Xvfb is missing or would not start; why() tells.
    bool running() const { return pid > 0; }
    QString why() const { return problem; }
    // The environment of the test with this display instead of the offscreen one.
    QProcessEnvironment environment() const;
    // Whether a window whose title matches the pattern is on the display.
    bool showsWindow(const QString& titlePattern) const;
    // The server goes away, as at the end of a session.
    void kill();

private:
    pid_t pid = -1;
    QString display;
    QString problem;
};
