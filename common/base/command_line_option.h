// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Whether a program's first argument asks for its command line rather than its
// window: options of its own begin with "--", and "-h". Qt's own single-dash
// options, such as the -session a restored desktop session passes, start the window.
bool isCommandLineOption(const QString& option);

// The arguments after the program's name as the kernel passed them, once the
// application object has taken Qt's own options out of argv. A file name need not
// be UTF-8: QCoreApplication::arguments() turns such bytes into U+FFFD and so names
// another file, so paths are taken from these bytes.
QList<QByteArray> commandLineArguments(int argc, const char* const* argv);
