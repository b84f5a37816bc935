// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QProcess;
class XvfbDisplay;

// The ways a session ends a program: a signal, or the X server going away.
struct SessionEndWay {
    const char* what;
    int signal; // 0: the display is lost
};

extern const SessionEndWay sessionEndWays[4];

// Starts the built program in the folder on the display and waits until a window
// whose title matches the pattern shows; false when the program ended first.
bool startShowing(QProcess& program, const XvfbDisplay& display, const QString& path,
                  const QString& folder, const QString& titlePattern);

// Ends the program that way and waits until it is gone.
bool endTheWay(QProcess& program, XvfbDisplay& display, const SessionEndWay& way);
