// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/run_tests.h"

// Every test binary runs headless and silent, inside a home of its own.
int main(int argc, char** argv) {
    return runTestsOn("offscreen", argc, argv);
}
