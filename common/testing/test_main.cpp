#include "testing/temp_home.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test binary runs headless and silent, inside a home of its own.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    TempHome home;
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
