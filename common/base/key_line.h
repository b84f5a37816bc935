// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// A "KEY=value" line of the installer's description files: the key is the text
// before the first "=", in upper case (a to z only); the value is what follows,
// at most 255 characters, without trailing blanks. Both pass through fields of
// 255 one-byte characters.
struct KeyLine {
    QString key;
    QString value;
};

// Only a to z change; "ä" or "ß" stay as they are.
QString upperAsciiLetters(const QString& text);

// Empty for a line without "=".
std::optional<KeyLine> readKeyLine(const QString& line);
