// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/line_file.h"

#include "base/atomic_file.h"
#include "base/codepage.h"

#include <QFile>

// Turns lists of lines into code page bytes and back, with file access as a thin layer on top.
// Writing ends each line with CR LF, the last one too, so reading the bytes back gives the same
// number of lines.
QByteArray encodeLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes.append(toCodePage(line));
        bytes.append("\r\n");
    }
    return bytes;
}

QStringList decodeLines(const QByteArray& bytes) {
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool lastLine = end < 0;
        if (lastLine)
            end = bytes.size();
        qsizetype stop = end;
        // A CR is dropped only directly before an LF; "x\r" at the end of the data keeps it.
        if (!lastLine && stop > start && bytes[stop - 1] == '\r')
            --stop;
        lines.append(fromCodePage(bytes.mid(start, stop - start)));
        // After an unfinished last line this passes the size and ends the loop; after a final LF
        // it equals the size, so no extra empty line appears.
        start = end + 1;
    }
    return lines;
}

std::optional<QStringList> readLineFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decodeLines(file.readAll());
}

QString writeLineFile(const QString& path, const QStringList& lines) {
    return writeFileAtomically(path, encodeLines(lines));
}
