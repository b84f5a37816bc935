// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/start_command.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

// Looks up this program's file name in PATH and returns the path found only if both lead to the
// same file once links are resolved.
QString startCommand() {
    const QString own = QCoreApplication::applicationFilePath();
    const QString found = QStandardPaths::findExecutable(QFileInfo(own).fileName());
    if (!found.isEmpty() &&
        QFileInfo(found).canonicalFilePath() == QFileInfo(own).canonicalFilePath())
        return found;
    return own;
}
