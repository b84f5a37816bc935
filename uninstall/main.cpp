// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/start_data.h"
#include "ui/uninstall_form.h"

#include "base/file_size_limit.h"
#include "start.h"
#include "widgets/display_platform.h"
#include "widgets/qt_texts.h"

#include <QApplication>

#include <cstdio>

// Runs the uninstaller, whose one executable plays both parts: called as the root side it serves
// and exits, otherwise it starts that side and then shows the window. Without a root side it ends
// with 1 before any window appears.
int main(int argc, char** argv) {
    reportFileSizeLimitAsWriteError();
    if (const std::optional<int> code =
            privileged::serveIfRootSide(argc, argv, privileged::Purpose::Removal))
        return *code;
    // Taken before Qt sees them: every argument belongs to the product's name.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    std::string failure;
    std::optional<privileged::RootChannel> root =
        privileged::startRootSide(privileged::Purpose::Removal, failure);
    if (!root) {
        std::fprintf(stderr, "Uninstall: %s\n", failure.c_str());
        return 1;
    }
    chooseDisplayPlatform();
    QApplication app(argc, argv);
    // Loaded before the form is built, so that it finds Qt's own texts in German.
    if (uninstall::readStartData(arguments).german)
        loadGermanQtTexts();
    uninstall::TUninstallForm form(*root, arguments);
    form.show();
    return app.exec();
}
