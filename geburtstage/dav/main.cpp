// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/command_line_option.h"
#include "dav/dav_command_line.h"
#include "ui/command_line_run.h"

#include <QGuiApplication>
#include <QTextStream>

// Runs the server command line and returns its result as the exit code; the preparation comes
// before the QGuiApplication is built.
int main(int argc, char** argv) {
    geburtstage::prepareCommandLineRun();
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return geburtstage::runServerCommandLine(commandLineArguments(argc, argv), out, err);
}
