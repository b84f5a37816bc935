// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/command_line_option.h"
#include "base/file_size_limit.h"
#include "desktop/bring_forward.h"
#include "desktop/session_bus.h"
#include "sound/system_sound.h"
#include "ui/about_box.h"
#include "ui/command_line.h"
#include "ui/command_line_run.h"
#include "ui/gt_pictures.h"
#include "ui/program_windows.h"
#include "widgets/display_platform.h"
#include "widgets/qt_texts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>

// Decides from the first argument whether the process runs as a command line tool or with windows.
// A command line run goes either to the server program, which starts no application object here,
// or to runCommandLine under a QGuiApplication. The window path sets up platform and session bus
// before QApplication exists, and goes on only when claimOrWake hands it a channel.
int main(int argc, char** argv) {
    using namespace geburtstage;
    reportFileSizeLimitAsWriteError();
    if (argc > 1 && isCommandLineOption(QString::fromLocal8Bit(argv[1]))) {
        // The program for servers starts its own application object: this one's
        // would only cost time.
        if (const QList<QByteArray> arguments = commandLineArguments(argc, argv);
            needsServerProgram(arguments)) {
            QTextStream err(stderr);
            return runServerProgram(arguments, err);
        }
        prepareCommandLineRun();
        QGuiApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return runCommandLine(commandLineArguments(argc, argv), out, err);
    }
    chooseDisplayPlatform();
    dropSilentSessionBus();
    QApplication app(argc, argv);
    loadGermanQtTexts();
    const auto channel = claimOrWake(infoJubelboteTitle);
    // Without a channel the process ends with 0, before any sound or window object exists.
    if (!channel)
        return 0;
    app.setWindowIcon(programIcon());
    SystemSound sound;
    ProgramWindows windows(*channel, sound);
    // The lambda holds windows by reference; aboutToQuit fires inside exec(), while windows still
    // lives.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&windows] { windows.programEnds(); });
    windows.start();
    return app.exec();
}
