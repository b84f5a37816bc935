#include "setup_form.h"
#include "start_folders.h"

#include "platform/elevation.h"
#include "platform/file_size_limit.h"
#include "platform/invoking_user.h"
#include "widgets/display_platform.h"
#include "widgets/qt_texts.h"

#include <QApplication>

#include <unistd.h>

int main(int argc, char** argv) {
    reportFileSizeLimitAsWriteError();
    if (geteuid() != 0) {
        if (const std::optional<int> code = rerunAsRoot({}))
            return *code;
    } else if (const std::optional<invoking_user::User> user = invoking_user::find()) {
        invoking_user::adopt(*user);
    }
    chooseDisplayPlatform();
    QApplication app(argc, argv);
    if (setup::readStartFolders().german)
        loadGermanQtTexts();
    setup::TSetupForm form;
    form.show();
    return app.exec();
}
