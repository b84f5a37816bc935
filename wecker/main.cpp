#include "base/clock.h"
#include "platform/bring_forward.h"
#include "platform/file_size_limit.h"
#include "platform/sound.h"
#include "rules/data_files.h"
#include "ui/about_box.h"
#include "ui/alarm_table_document.h"
#include "ui/data_folder.h"
#include "ui/edit_form.h"
#include "ui/help_form.h"
#include "ui/weck_form.h"
#include "widgets/display_platform.h"
#include "widgets/message_box.h"
#include "widgets/qt_texts.h"
#include "widgets/session_end.h"

#include <QApplication>

int main(int argc, char** argv) {
    reportFileSizeLimitAsWriteError();
    chooseDisplayPlatform();
    QApplication app(argc, argv);
    loadGermanQtTexts();
    const auto infoWecker = claimOrWake(infoWeckerTitle);
    if (!infoWecker)
        return 0;
    // Only closing the main window ends the program, also while it sits in the tray.
    app.setQuitOnLastWindowClosed(false);
    SystemClock clock;
    SystemMessageBoxes messages("Wecker");

    AlarmTableDocument table(tablePath(weckerDataFolder()));
    TWeckForm WeckForm(clock, systemMusicPlayer(), messages, table);
    messages.setWindow(&WeckForm);
    QObject::connect(
        &WeckForm, &TWeckForm::programEnded, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    TEditForm EditForm(table, messages);
    THelpForm HelpForm;
    TAboutBox AboutBox(*infoWecker);
    // The first read of the table failed: the end has run already.
    if (WeckForm.programHasEnded())
        return 0;
    WeckForm.setEditForm(&EditForm);
    WeckForm.setHelpForm(&HelpForm);
    WeckForm.setAboutBox(&AboutBox);
    QObject::connect(&AboutBox, &TAboutBox::bringForwardAsked, &WeckForm, &TWeckForm::bringToFront);
    routeSessionEnd(WeckForm, [&WeckForm] { WeckForm.FormCloseQuery(); });

    WeckForm.show();
    return app.exec();
}
