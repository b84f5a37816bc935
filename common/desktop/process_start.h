// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Starts a program as a new process that outlives this one. A bare name (no "/")
// is looked for in the running program's folder first, then in PATH. Empty
// working folder: this process's current folder. False when the
// program was not found or could not be started.
bool startProcess(const QString& program, const QStringList& arguments = {},
                  const QString& workingFolder = {});

// Where startProcess looks for the program; empty when it is not found.
QString findProgram(const QString& program);
