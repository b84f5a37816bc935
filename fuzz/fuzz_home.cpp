// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_home.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

// Empty until fuzzHome() has built the folder, so it serves both as the "already done" mark and as
// the path that removeHome() deletes.
QString homeFolder;

// Runs through atexit, so on a normal end only: the abort() in require() skips it and leaves the
// folder behind.
void removeHome() {
    QDir(homeFolder).removeRecursively();
}

} // namespace

QString fuzzHome() {
    if (homeFolder.isEmpty()) {
        // The process id in the name keeps fuzz processes running side by side out of each other's
        // files.
        const QString base = QDir("/dev/shm").exists() ? "/dev/shm" : QDir::tempPath();
        const QString path =
            base + "/quendrix-fuzz-" + QString::number(QCoreApplication::applicationPid());
        // Process ids are reused, so a folder left by an aborted run may already stand here.
        QDir(path).removeRecursively();
        for (const char* sub : {"config", "data", "Documents", "Desktop", "runtime", "system"})
            QDir().mkpath(path + "/" + sub);
        // The XDG rules want the runtime folder open to its owner alone.
        QFile::setPermissions(path + "/runtime",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", QFile::encodeName(path));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path + "/config"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(path + "/data"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path + "/runtime"));
        qputenv("QUENDRIX_SYSTEM_ROOT", QFile::encodeName(path + "/system"));
        homeFolder = path;
        std::atexit(removeHome);
    }
    return homeFolder;
}

QString writeFuzzFile(const QString& name, const QByteArray& bytes) {
    const QString path = fuzzHome() + "/" + name;
    QFile file(path);
    // Truncate matters because the same name is written for input after input: a shorter one must
    // not keep the tail of a longer one.
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "fuzz file not writable");
    require(file.write(bytes) == bytes.size(), "fuzz file not written");
    return path;
}

void require(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

QByteArray fuzzBytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

QList<QByteArray> fuzzPieces(const uint8_t* data, size_t size) {
    // Two NUL bytes in a row give an empty piece, and empty input gives one empty piece, not an
    // empty list.
    return fuzzBytes(data, size).split('\0');
}
