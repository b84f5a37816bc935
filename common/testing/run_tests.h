// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Runs the test binary's tests on the given Qt platform, silent, inside a home of
// its own.
int runTestsOn(const char* platform, int argc, char** argv);
