// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>

struct ByteArgumentsRun {
    int code = -1; // the exit code; -1 when the program did not end normally
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end with arguments given as bytes, as a shell passes a file
// name that is not UTF-8 (QProcess takes QStrings and cannot), the input on its
// standard input; it inherits this process's environment and folder.
ByteArgumentsRun runWithByteArguments(const QByteArray& program, const QList<QByteArray>& arguments,
                                      const QByteArray& input = {});
