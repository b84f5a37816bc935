// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/clock.h"
#include "base/command_line_option.h"
#include "base/file_size_limit.h"
#include "clock/exact_wake.h"
#include "clock/wall_clock_watch.h"
#include "desktop/bring_forward.h"
#include "desktop/freedesktop_notification.h"
#include "desktop/session_bus.h"
#include "rules/command_line.h"
#include "rules/data_files.h"
#include "sound/system_sound.h"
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
#include <QTextStream>

// Starts the alarm clock either as a command line tool or as a window. A first argument that is an
// option leads to runCommandLine, whose result is the exit code. Otherwise the services are built
// first, then the table and the main form that use them, then the other forms, which are handed to
// the main form before it is shown. From there the event loop runs until the main form reports its
// end.
int main(int argc, char** argv) {
    reportFileSizeLimitAsWriteError();
    // No application object exists yet, so the argument is decoded by hand. QCoreApplication then
    // needs no display, which lets the options work without a desktop.
    if (argc > 1 && isCommandLineOption(QString::fromLocal8Bit(argv[1]))) {
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return wecker::runCommandLine(app.arguments().mid(1), out, err);
    }
    // Has to come before QApplication, whose constructor loads the display platform.
    chooseDisplayPlatform();
    dropSilentSessionBus();
    QApplication app(argc, argv);
    loadGermanQtTexts();
    const auto infoWecker = claimOrWake(wecker::infoWeckerTitle);
    if (!infoWecker)
        return 0;
    // Only closing the main window ends the program, also while it sits in the tray.
    app.setQuitOnLastWindowClosed(false);
    SystemClock clock;
    SystemMessageBoxes messages("Wecker");
    SystemSound sound;
    FreedesktopNotification notification("Wecker", "example.quendrix.Wecker",
                                         QImage(":/wecker/pictures/WeckerSymbol.png"));

    wecker::AlarmTableDocument table(wecker::tablePath(wecker::weckerDataFolder()));
    wecker::TWeckForm WeckForm(clock, sound.music(), messages, table);
    // The form needs the message boxes in its constructor, so they can learn their window only
    // afterwards.
    messages.setWindow(&WeckForm);
    // QCoreApplication::exit does nothing before the event loop runs. Queued, a signal sent
    // between here and exec() still ends the program once the loop starts.
    QObject::connect(
        &WeckForm, &wecker::TWeckForm::programEnded, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    wecker::TEditForm EditForm(table, messages);
    wecker::THelpForm HelpForm;
    wecker::TAboutBox AboutBox(*infoWecker);
    // The first read of the table failed: the end has run already.
    if (WeckForm.programHasEnded())
        return 0;
    // These forms are declared after WeckForm and so destroyed before it; its pointers to them
    // must not be used in its destructor.
    WeckForm.setEditForm(&EditForm);
    WeckForm.setHelpForm(&HelpForm);
    WeckForm.setAboutBox(&AboutBox);
    QObject::connect(&AboutBox, &wecker::TAboutBox::bringForwardAsked, &WeckForm,
                     &wecker::TWeckForm::bringToFront);
    routeSessionEnd(WeckForm, [&WeckForm] { WeckForm.FormCloseQuery(); });
    ExactWake exactWake;
    WeckForm.setExactWake(&exactWake);
    WeckForm.setNotification(&notification);
    WallClockWatch clockWatch;
    QObject::connect(&clockWatch, &WallClockWatch::clockWasSet, &WeckForm,
                     &wecker::TWeckForm::clockWasSet);

    WeckForm.show();
    return app.exec();
}
