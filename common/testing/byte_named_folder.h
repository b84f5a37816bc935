// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// A folder whose name, like those of its files, need not be UTF-8, as a Latin-1
// system wrote them. Qt cannot name such files, so QTemporaryDir would leave them
// behind: the folder removes its files and itself when it goes.
class ByteNamedFolder {
public:
    ByteNamedFolder(const QString& parent, const QByteArray& name);
    ~ByteNamedFolder();
    ByteNamedFolder(const ByteNamedFolder&) = delete;
    ByteNamedFolder& operator=(const ByteNamedFolder&) = delete;

    // Empty when the folder could not be made.
    QByteArray path() const { return made ? folder : QByteArray(); }
    // The path of a file of the folder by its name.
    QByteArray file(const QByteArray& name) const { return folder + "/" + name; }
    // The names of the files in it, sorted.
    QList<QByteArray> names() const;

private:
    QByteArray folder;
    bool made = false;
};

// Writes the bytes to a new file at the path; false when that failed.
bool writeByteNamedFile(const QByteArray& path, const QByteArray& bytes);
