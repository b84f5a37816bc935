// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/command_line_option.h"

// Sorts a first argument by its prefix and copies the raw arguments into a list.
bool isCommandLineOption(const QString& option) {
    return option.startsWith("--") || option == "-h";
}

QList<QByteArray> commandLineArguments(int argc, const char* const* argv) {
    QList<QByteArray> arguments;
    // With argc 0 or 1 the list stays empty.
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return arguments;
}
