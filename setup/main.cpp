#include "setup_form.h"
#include "start_folders.h"

#include "base/file_size_limit.h"
#include "start.h"
#include "widgets/display_platform.h"
#include "widgets/qt_texts.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    reportFileSizeLimitAsWriteError();
    if (const std::optional<int> code =
            privileged::serveIfRootSide(argc, argv, privileged::Purpose::Install))
        return *code;
    std::optional<privileged::RootChannel> root =
        privileged::startRootSide(privileged::Purpose::Install);
    if (!root) {
        std::fputs("Setup: could not take the identity of the user who started it\n", stderr);
        return 1;
    }
    chooseDisplayPlatform();
    QApplication app(argc, argv);
    if (setup::readStartFolders().german)
        loadGermanQtTexts();
    setup::TSetupForm form(*root);
    form.show();
    return app.exec();
}
