#include "base/clock.h"
#include "platform/sound.h"
#include "ui/edit_form.h"
#include "ui/message_boxes.h"
#include "ui/weck_form.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SystemClock clock;
    SystemMessageBoxes messages;
    TWeckForm weckForm(clock, systemMusicPlayer(), messages);
    QObject::connect(
        &weckForm, &TWeckForm::programEnded, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    TEditForm editForm;
    weckForm.setEditForm(&editForm);
    weckForm.readTableAtStart();
    weckForm.show();
    return app.exec();
}
