// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace geburtstage {

// Before the application object of a run from the command line: no window is shown
// (imports only measure names by the panels' font), and Qt's own English notes stay
// off the terminal, where the German messages are the whole story.
void prepareCommandLineRun();

} // namespace geburtstage
