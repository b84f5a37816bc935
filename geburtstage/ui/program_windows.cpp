// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_windows.h"

#include "about_box.h"
#include "countdown_form.h"
#include "edit_form.h"
#include "eingabe_form.h"
#include "event_list_document.h"
#include "gt_form.h"
#include "gt_pictures.h"
#include "help_form.h"
#include "import_inbox.h"
#include "server_sync_start.h"
#include "sound/system_sound.h"
#include "test_form.h"
#include "widgets/session_end.h"

#include <QTimer>

namespace geburtstage {

// Builds the main window over one shared document and joins the other windows to it through
// signals and callbacks. The main window asks for a dialog by callback; the open methods build it
// on first use and keep it for later openings. start comes after construction, and programEnds has
// to be called while the object still lives, because it uses the import inbox. The destructor then
// takes the windows down before the document they refer to.
ProgramWindows::ProgramWindows(WindowMessageReceiver& channel, SystemSound& sound)
    : notification("Geburtstage", "example.quendrix.Geburtstage", programPicture().toImage()),
      document(std::make_unique<EventListDocument>()) {
    GTForm = std::make_unique<TGTForm>(*document, clock, desktop, sound.clips(), sound.music());
    AboutBox = std::make_unique<TAboutBox>(channel);
    importInbox = std::make_unique<ImportInbox>(channel, *document);

    // GTForm is the context object, so the connection ends with it and the lambda cannot run on a
    // destroyed window.
    QObject::connect(AboutBox.get(), &TAboutBox::bringForward, GTForm.get(),
                     [this] { GTForm->anzeigen(true); });
    QObject::connect(importInbox.get(), &ImportInbox::failed, GTForm.get(),
                     [this](const QString& message) { messages.showMessage(message); });
    GTDialogs dialogs;
    dialogs.EingabeForm = [this] { openEingabeForm(); };
    dialogs.CountdownForm = [this] { openCountdownForm(); };
    dialogs.EditForm = [this] { openEditForm(); };
    dialogs.TestForm = [this] { openTestForm(); };
    dialogs.HelpForm = [this] { openHelpForm(); };
    dialogs.AboutBox = [this] { openAboutBox(); };
    GTForm->setDialogs(dialogs);
    // A pointer to a member: it stays valid because the destructor resets GTForm before the
    // members go.
    GTForm->setNotification(&notification);
    GTForm->newDay = [] { startServerSync(EventListDocument::dataFolder()); };
    QObject::connect(&clockWatch, &WallClockWatch::clockWasSet, GTForm.get(),
                     &TGTForm::clockWasSet);
    routeSessionEnd(*GTForm, [this] { GTForm->FormCloseQuery(); });
}

ProgramWindows::~ProgramWindows() {
    // Dialogs that were not opened are null, and reset does nothing for them. The document goes
    // last, since the windows and the inbox were given references to it.
    HelpForm.reset();
    TestForm.reset();
    EditForm.reset();
    CountdownForm.reset();
    EingabeForm.reset();
    importInbox.reset();
    AboutBox.reset();
    GTForm.reset();
    document.reset();
}

// Only once the windows are wired may the first display come. A box of the start
// turns the event loop, so it waits until the import inbox and the session end are
// in place: an import handed over meanwhile is then taken, not dropped.
void ProgramWindows::start() {
    GTForm->startAnzeigeTimer();
    GTForm->show();
    // The text is copied into the lambda because the local is gone when the timer fires.
    if (const QString failure = document->seedingFailure(); !failure.isEmpty())
        QTimer::singleShot(0, GTForm.get(), [this, failure] { messages.showMessage(failure); });
}

void ProgramWindows::programEnds() {
    importInbox->programEnds();
}

void ProgramWindows::openEingabeForm() {
    if (!EingabeForm)
        EingabeForm = std::make_unique<TEingabeForm>(*document, messages);
    EingabeForm->oeffnen();
}

void ProgramWindows::openCountdownForm() {
    if (!CountdownForm)
        CountdownForm = std::make_unique<TCountdownForm>(*document, messages);
    CountdownForm->oeffnen();
}

void ProgramWindows::openEditForm() {
    if (!EditForm)
        EditForm = std::make_unique<TEditForm>(*document, messages);
    EditForm->oeffnen();
}

void ProgramWindows::openTestForm() {
    if (!TestForm) {
        TestForm = std::make_unique<TTestForm>(*document, clock, messages);
        // Connected only when the dialog is built. Connecting at every opening would add a further
        // connection each time, and one click would then start the song several times.
        QObject::connect(TestForm.get(), &TTestForm::machausWanted, GTForm.get(),
                         &TGTForm::machaus);
        QObject::connect(TestForm.get(), &TTestForm::playliedWanted, GTForm.get(),
                         &TGTForm::playlied);
    }
    TestForm->oeffnen();
}

void ProgramWindows::openHelpForm() {
    if (!HelpForm)
        HelpForm = std::make_unique<THelpForm>();
    HelpForm->exec();
}

void ProgramWindows::openAboutBox() {
    // Needs no check for null: the constructor builds this window.
    AboutBox->exec();
}

} // namespace geburtstage
