#include "base/clock.h"
#include "platform/desktop_state.h"
#include "platform/file_size_limit.h"
#include "platform/sound.h"
#include "ui/about_box.h"
#include "ui/countdown_form.h"
#include "ui/edit_form.h"
#include "ui/eingabe_form.h"
#include "ui/gt_form.h"
#include "ui/gt_pictures.h"
#include "ui/help_form.h"
#include "widgets/message_box.h"
#include "ui/test_form.h"
#include "widgets/display_platform.h"
#include "widgets/qt_texts.h"
#include "widgets/session_end.h"

#include <QApplication>

int main(int argc, char** argv) {
    reportFileSizeLimitAsWriteError();
    chooseDisplayPlatform();
    QApplication app(argc, argv);
    loadGermanQtTexts();
    app.setWindowIcon(programIcon());
    SystemClock clock;
    SystemMessageBoxes messages;
    SystemDesktopState desktop;

    TGTForm GTForm(clock, messages, desktop, systemClipPlayer(), systemMusicPlayer());
    if (GTForm.anotherCopyRuns())
        return 0;
    TEingabeForm EingabeForm(GTForm, messages);
    TCountdownForm CountdownForm(GTForm, messages);
    TEditForm EditForm(GTForm, messages);
    TTestForm TestForm(GTForm, messages);
    THelpForm HelpForm;
    TAboutBox AboutBox(GTForm);
    GTForm.setDialogs({&EingabeForm, &CountdownForm, &EditForm, &TestForm, &HelpForm, &AboutBox});
    routeSessionEnd(GTForm, [&GTForm] { GTForm.FormCloseQuery(); });

    GTForm.show();
    return app.exec();
}
