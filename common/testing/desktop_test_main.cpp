#include "testing/temp_home.h"

#include <QApplication>
#include <gtest/gtest.h>

// The tray tests run on the X display and session bus that on_private_desktop.sh
// started for them, through Qt's X platform as the programs do; silent, inside a
// home of their own.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("SDL_AUDIODRIVER", "dummy");
    TempHome home;
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
