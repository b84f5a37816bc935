#include "base/clock.h"
#include "platform/bring_forward.h"
#include "platform/desktop_state.h"
#include "platform/file_size_limit.h"
#include "platform/sound.h"
#include "ui/about_box.h"
#include "ui/countdown_form.h"
#include "ui/edit_form.h"
#include "ui/eingabe_form.h"
#include "ui/event_list_document.h"
#include "ui/gt_form.h"
#include "ui/gt_pictures.h"
#include "ui/help_form.h"
#include "ui/test_form.h"
#include "widgets/display_platform.h"
#include "widgets/message_box.h"
#include "widgets/qt_texts.h"
#include "widgets/session_end.h"

#include <QApplication>

int main(int argc, char** argv) {
    using namespace geburtstage;
    reportFileSizeLimitAsWriteError();
    chooseDisplayPlatform();
    QApplication app(argc, argv);
    loadGermanQtTexts();
    const auto aboutMessages = claimOrWake(infoJubelboteTitle);
    if (!aboutMessages)
        return 0;
    app.setWindowIcon(programIcon());
    SystemClock clock;
    SystemMessageBoxes messages;
    SystemDesktopState desktop;

    EventListDocument document(messages);
    TGTForm GTForm(document, clock, desktop, systemClipPlayer(), systemMusicPlayer());
    TEingabeForm EingabeForm(document, messages);
    TCountdownForm CountdownForm(document, messages);
    TEditForm EditForm(document, messages);
    TTestForm TestForm(document, clock, messages);
    THelpForm HelpForm;
    TAboutBox AboutBox(*aboutMessages);

    QObject::connect(&TestForm, &TTestForm::machausWanted, &GTForm, &TGTForm::machaus);
    QObject::connect(&TestForm, &TTestForm::playliedWanted, &GTForm, &TGTForm::playlied);
    QObject::connect(&AboutBox, &TAboutBox::bringForward, &GTForm,
                     [&GTForm] { GTForm.anzeigen(true); });
    GTForm.setDialogs({
        [&EingabeForm] { EingabeForm.oeffnen(); },
        [&CountdownForm] { CountdownForm.oeffnen(); },
        [&EditForm] { EditForm.oeffnen(); },
        [&TestForm] { TestForm.oeffnen(); },
        [&HelpForm] { HelpForm.exec(); },
        [&AboutBox] { AboutBox.exec(); },
    });
    routeSessionEnd(GTForm, [&GTForm] { GTForm.FormCloseQuery(); });
    // Only now that every window exists may the first display come.
    GTForm.startAnzeigeTimer();

    GTForm.show();
    return app.exec();
}
