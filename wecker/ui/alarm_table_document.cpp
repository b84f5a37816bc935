// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alarm_table_document.h"

#include "base/line_file.h"
#include "base/read_file.h"
#include "base/system_error_text.h"

#include <cerrno>

namespace wecker {

// Reads the table file in two ways, parsed into the kept table by load() and as plain lines by
// fileLines(), and writes it in save(), which leaves the kept table as it was until the next
// load().
AlarmTableDocument::AlarmTableDocument(const QString& path, QObject* parent)
    : QObject(parent), filePath(path) {}

void AlarmTableDocument::load() {
    const std::optional<QStringList> lines = readLineFile(filePath);
    alarmTable = lines ? ladeweckzeit(*lines) : AlarmTable{};
    emit changed();
    if (!lines)
        emit unreadable();
}

std::optional<QStringList> AlarmTableDocument::fileLines(QString& error) const {
    const ReadFile file = readWholeFile(filePath);
    if (file.ok)
        return decodeLines(file.bytes);
    // A missing file leaves `error` untouched, so callers pass in an empty string.
    if (file.error != ENOENT)
        error = germanSystemError(file.error);
    return std::nullopt;
}

QString AlarmTableDocument::save(const QStringList& lines) const {
    return germanSystemError(writeLineFile(filePath, lines));
}

} // namespace wecker
