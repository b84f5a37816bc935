// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "setup_form.h"
#include "start_folders.h"

#include "base/file_size_limit.h"
#include "start.h"
#include "widgets/display_platform.h"
#include "widgets/qt_texts.h"

#include <QApplication>

#include <cstdio>

// Plays one of two roles: when serveIfRootSide yields a code, main returns it before any Qt object
// exists; otherwise it starts the root side first, then shows the form, which is handed that
// channel.
int main(int argc, char** argv) {
    reportFileSizeLimitAsWriteError();
    if (const std::optional<int> code =
            privileged::serveIfRootSide(argc, argv, privileged::Purpose::Install))
        return *code;
    std::string failure;
    std::optional<privileged::RootChannel> root =
        privileged::startRootSide(privileged::Purpose::Install, failure);
    if (!root) {
        std::fprintf(stderr, "Setup: %s\n", failure.c_str());
        return 1;
    }
    // QApplication loads its platform plugin while it is constructed, so the choice has to come
    // first.
    chooseDisplayPlatform();
    QApplication app(argc, argv);
    if (setup::readStartFolders().german)
        loadGermanQtTexts();
    setup::TSetupForm form(*root);
    form.show();
    return app.exec();
}
