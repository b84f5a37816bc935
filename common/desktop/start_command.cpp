#include "desktop/start_command.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

QString startCommand() {
    const QString own = QCoreApplication::applicationFilePath();
    const QString found = QStandardPaths::findExecutable(QFileInfo(own).fileName());
    if (!found.isEmpty() &&
        QFileInfo(found).canonicalFilePath() == QFileInfo(own).canonicalFilePath())
        return found;
    return own;
}
