// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/folders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace folders {

namespace {

QString home() {
    return QDir::homePath();
}

QString xdg(const char* variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(variable);
    // A leading "/" alone makes a path absolute; Qt would also take ":x".
    return value.startsWith('/') ? QDir::cleanPath(value) : fallback;
}

// Sockets may only live in a folder that is ours and closed to everybody else.
bool isPrivateFolder(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

} // namespace

QString documents() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString desktop() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString localAppData() {
    return xdg("XDG_DATA_HOME", home() + "/.local/share");
}

QString userConfig() {
    return xdg("XDG_CONFIG_HOME", home() + "/.config");
}

QString userAutostart() {
    return userConfig() + "/autostart";
}

QString runtime() {
    const QString given = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (given.startsWith('/') && isPrivateFolder(given))
        return QDir::cleanPath(given);
    const QString own = QDir::tempPath() + "/quendrix-" + QString::number(getuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    if (isPrivateFolder(own))
        return own;
    // Someone else holds the shared name: fall back to a folder in our own home.
    const QString inHome = home() + "/.cache/quendrix-runtime";
    QDir().mkpath(inHome);
    ::chmod(QFile::encodeName(inHome).constData(), 0700);
    return inHome;
}

QString system(const QString& relative) {
    const QString root = qEnvironmentVariable("QUENDRIX_SYSTEM_ROOT");
    return QDir::cleanPath(root + "/" + relative);
}

QString programFiles() {
    return system("opt");
}

QString commonPrograms() {
    return system("usr/local/share/applications");
}

QString commonStartup() {
    return system("etc/xdg/autostart");
}

QString machineStore() {
    return system("var/lib/Quendrix");
}

QString installLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value.startsWith("de") ? "0407" : "0409";
    }
    return "0409";
}

} // namespace folders
