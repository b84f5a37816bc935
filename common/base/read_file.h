#pragma once

#include <QByteArray>
#include <QString>

// A whole file read, or the errno of why it could not be (ENOENT: there is none;
// EISDIR: a folder).
struct ReadFile {
    bool ok = false;
    QByteArray bytes;
    int error = 0;
};

ReadFile readWholeFile(const QString& path);
