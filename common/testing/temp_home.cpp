// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Gives a test a throwaway home: the constructor makes the folders first, then points the
// environment variables at them through set(), which keeps each old value in saved for the
// destructor to put back. The variables belong to the whole process, so where two of these objects
// overlap, the later one must go first.
TempHome::TempHome() {
    const QString home = dir.path();
    QDir().mkpath(home + "/config");
    QDir().mkpath(home + "/data");
    QDir().mkpath(home + "/Documents");
    QDir().mkpath(home + "/Desktop");
    QDir().mkpath(home + "/runtime");
    QDir().mkpath(home + "/system");
    // XDG asks for a runtime folder that only its owner can enter.
    QFile::setPermissions(home + "/runtime",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    set("HOME", home);
    set("XDG_CONFIG_HOME", home + "/config");
    set("XDG_DATA_HOME", home + "/data");
    set("XDG_RUNTIME_DIR", home + "/runtime");
    set("QUENDRIX_SYSTEM_ROOT", home + "/system");
}

TempHome::~TempHome() {
    // Newest first, so a variable that was set twice ends with its oldest value.
    for (auto it = saved.crbegin(); it != saved.crend(); ++it) {
        // Null stands for a variable that was not set at all; one that was set but empty is
        // restored as empty.
        if (it->second.isNull())
            qunsetenv(it->first.constData());
        else
            qputenv(it->first.constData(), it->second);
    }
}

QString TempHome::file(const QString& relative) const {
    const QString full = dir.path() + "/" + relative;
    QDir().mkpath(QFileInfo(full).path());
    return full;
}

void TempHome::set(const char* name, const QString& value) {
    saved.append({name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()});
    qputenv(name, value.toLocal8Bit());
}

void writeTestFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}
