// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/run_tests.h"

#include "testing/temp_home.h"

#include <QApplication>
#include <gtest/gtest.h>

// Sets up the environment and runs GoogleTest in it. The platform must be set before QApplication
// reads it, and home, declared first, outlives app.
int runTestsOn(const char* platform, int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", platform);
    qputenv("SDL_AUDIODRIVER", "dummy");
    TempHome home;
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
