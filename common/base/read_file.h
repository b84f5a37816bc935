// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
// The path as the kernel takes it: bytes that need not be UTF-8, as a command line
// may give them.
ReadFile readWholeFile(const QByteArray& path);
