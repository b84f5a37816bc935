// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/run_tests.h"

// The tray tests run on the X display and session bus that on_private_desktop.sh
// started for them, through Qt's X platform as the programs do.
int main(int argc, char** argv) {
    return runTestsOn("xcb", argc, argv);
}
