// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// quendrix-reg: the command line of reg_command.h.
#include "settings/reg_command.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const RegCommandResult result = runRegCommand(app.arguments().mid(1));
    std::fputs(result.output.toUtf8().constData(), stdout);
    if (result.exitCode != 0)
        std::fputs((result.error + "\n").toUtf8().constData(), stderr);
    return result.exitCode;
}
