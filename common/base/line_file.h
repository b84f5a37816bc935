// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Text files of lines in the code page. On reading a line ends at LF with or
// without CR before it; lines written end with CR LF.

// Empty when the file cannot be opened for reading.
std::optional<QStringList> readLineFile(const QString& path);

// Writes a new file beside the old one and renames it over it, so a failed
// write leaves the old file whole. Returns the system's error text on failure,
// an empty text on success.
QString writeLineFile(const QString& path, const QStringList& lines);

// The bytes of a line file as they are written.
QByteArray encodeLines(const QStringList& lines);
QStringList decodeLines(const QByteArray& bytes);
