#include "rules/start_data.h"
#include "ui/uninstall_form.h"

#include "platform/elevation.h"
#include "platform/file_size_limit.h"
#include "platform/invoking_user.h"
#include "widgets/display_platform.h"
#include "widgets/qt_texts.h"

#include <QApplication>

#include <unistd.h>

int main(int argc, char** argv) {
    reportFileSizeLimitAsWriteError();
    // Taken before Qt sees them: every argument belongs to the product's name.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (geteuid() != 0) {
        if (const std::optional<int> code = rerunAsRoot(arguments))
            return *code;
    } else if (const std::optional<invoking_user::User> user = invoking_user::find()) {
        invoking_user::adopt(*user);
    }
    chooseDisplayPlatform();
    QApplication app(argc, argv);
    if (uninstall::readStartData(arguments).german)
        loadGermanQtTexts();
    uninstall::TUninstallForm form(arguments);
    form.show();
    return app.exec();
}
