// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/command_line.h"

#include <QTextStream>

namespace wecker {

namespace {

// Decides on the first option alone: help goes to out with code 0, and everything else passes
// through wrongOptions, which writes one line to err and gives code 2.
const QString helpText =
    "Aufruf: Wecker [Option]\n"
    "Ohne Option startet der Wecker wie gewohnt: das Fenster mit der Uhr, dann wartet\n"
    "er im Infobereich und klingelt zu den Zeiten seiner Weckzeiten.\n"
    "\n"
    "  -h, --help           zeigt diese Hilfe\n";

int wrongOptions(const QString& why, QTextStream& err) {
    err << "Wecker: " << why << " Mehr mit „Wecker --help“." << Qt::endl;
    return 2;
}

} // namespace

int runCommandLine(const QStringList& options, QTextStream& out, QTextStream& err) {
    // value(0) gives an empty string for an empty list, so a call without options is refused as
    // well.
    const QString option = options.value(0);
    if (option == "--help" || option == "-h") {
        // Help must stand alone: "--help --bunt" is refused and prints no help text.
        if (options.size() > 1)
            return wrongOptions(option + " nimmt nichts weiter.", err);
        out << helpText << Qt::flush;
        return 0;
    }
    return wrongOptions("Unbekannte Option „" + option + "“.", err);
}

} // namespace wecker
