// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

// Logout and shutdown reach a program as SIGTERM or SIGHUP, as the session
// manager's request to save, or as the loss of the display, seldom as a window
// close. This routes SIGTERM, SIGHUP, SIGINT and the save request into closing
// the main window, whose close runs the program's normal end, and then ends the
// event loop. When the display connection breaks, the windowing layer ends the
// process at once; `endWithoutDisplay` then runs from the process's exit, as
// long as the main window exists. The program's end must run only once, since
// more than one of these can arrive.
void routeSessionEnd(QWidget& mainWindow, std::function<void()> endWithoutDisplay);
