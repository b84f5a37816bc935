// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/process_start.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

// Resolves a program name to a file and launches it detached; startProcess stops with false when
// findProgram hands back an empty path.
QString findProgram(const QString& program) {
    if (program.contains('/'))
        return QFileInfo(program).isFile() ? program : QString();
    const QString beside = QCoreApplication::applicationDirPath() + "/" + program;
    const QFileInfo besideInfo(beside);
    // A folder or non-executable file of that name is passed over, so the PATH search still gets
    // its turn.
    if (besideInfo.isFile() && besideInfo.isExecutable())
        return beside;
    return QStandardPaths::findExecutable(program);
}

bool startProcess(const QString& program, const QStringList& arguments,
                  const QString& workingFolder) {
    const QString path = findProgram(program);
    if (path.isEmpty())
        return false;
    return QProcess::startDetached(path, arguments, workingFolder);
}
