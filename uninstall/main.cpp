#include "rules/start_data.h"
#include "ui/uninstall_form.h"

#include "base/file_size_limit.h"
#include "start.h"
#include "widgets/display_platform.h"
#include "widgets/qt_texts.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    reportFileSizeLimitAsWriteError();
    if (const std::optional<int> code =
            privileged::serveIfRootSide(argc, argv, privileged::Purpose::Removal))
        return *code;
    // Taken before Qt sees them: every argument belongs to the product's name.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    std::optional<privileged::RootChannel> root =
        privileged::startRootSide(privileged::Purpose::Removal);
    if (!root) {
        std::fputs("Uninstall: could not take the identity of the user who started it\n", stderr);
        return 1;
    }
    chooseDisplayPlatform();
    QApplication app(argc, argv);
    if (uninstall::readStartData(arguments).german)
        loadGermanQtTexts();
    uninstall::TUninstallForm form(*root, arguments);
    form.show();
    return app.exec();
}
