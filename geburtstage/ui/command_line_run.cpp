// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line_run.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace geburtstage {

namespace {

// Keeps a command-line run windowless and quiet: Qt is told to use its offscreen platform, and a
// message handler drops all messages but fatal ones, which go to stderr.
void onlyFatalMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

void prepareCommandLineRun() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(onlyFatalMessages);
}

} // namespace geburtstage
