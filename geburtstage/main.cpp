#include "base/clock.h"
#include "platform/bring_forward.h"
#include "platform/desktop_state.h"
#include "platform/file_size_limit.h"
#include "platform/sound.h"
#include "ui/about_box.h"
#include "ui/command_line.h"
#include "ui/countdown_form.h"
#include "ui/edit_form.h"
#include "ui/eingabe_form.h"
#include "ui/event_list_document.h"
#include "ui/gt_form.h"
#include "ui/gt_pictures.h"
#include "ui/help_form.h"
#include "ui/import_inbox.h"
#include "ui/test_form.h"
#include "widgets/display_platform.h"
#include "widgets/message_box.h"
#include "widgets/qt_texts.h"
#include "widgets/session_end.h"

#include <QApplication>
#include <QTextStream>

#include <memory>

int main(int argc, char** argv) {
    using namespace geburtstage;
    reportFileSizeLimitAsWriteError();
    // Options of its own begin with "--" and need no display. Qt's own, such as the
    // -session a restored desktop session passes, still start the program.
    if (argc > 1 && QByteArray(argv[1]).startsWith("--")) {
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return runCommandLine(app.arguments().mid(1), out, err);
    }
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
    // The About window answers a second start from the first moment on; the other
    // dialogs are built when first opened, which keeps them out of the start.
    TAboutBox AboutBox(*aboutMessages);
    ImportInbox importInbox(*aboutMessages, document);
    std::unique_ptr<TEingabeForm> EingabeForm;
    std::unique_ptr<TCountdownForm> CountdownForm;
    std::unique_ptr<TEditForm> EditForm;
    std::unique_ptr<TTestForm> TestForm;
    std::unique_ptr<THelpForm> HelpForm;

    QObject::connect(&AboutBox, &TAboutBox::bringForward, &GTForm,
                     [&GTForm] { GTForm.anzeigen(true); });
    GTForm.setDialogs({
        [&] {
            if (!EingabeForm)
                EingabeForm = std::make_unique<TEingabeForm>(document, messages);
            EingabeForm->oeffnen();
        },
        [&] {
            if (!CountdownForm)
                CountdownForm = std::make_unique<TCountdownForm>(document, messages);
            CountdownForm->oeffnen();
        },
        [&] {
            if (!EditForm)
                EditForm = std::make_unique<TEditForm>(document, messages);
            EditForm->oeffnen();
        },
        [&] {
            if (!TestForm) {
                TestForm = std::make_unique<TTestForm>(document, clock, messages);
                QObject::connect(TestForm.get(), &TTestForm::machausWanted, &GTForm,
                                 &TGTForm::machaus);
                QObject::connect(TestForm.get(), &TTestForm::playliedWanted, &GTForm,
                                 &TGTForm::playlied);
            }
            TestForm->oeffnen();
        },
        [&] {
            if (!HelpForm)
                HelpForm = std::make_unique<THelpForm>();
            HelpForm->exec();
        },
        [&AboutBox] { AboutBox.exec(); },
    });
    routeSessionEnd(GTForm, [&GTForm] { GTForm.FormCloseQuery(); });
    // Only now that the windows are wired may the first display come.
    GTForm.startAnzeigeTimer();

    GTForm.show();
    return app.exec();
}
