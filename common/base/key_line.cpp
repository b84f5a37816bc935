// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/key_line.h"

namespace {

// Splits a line at its first "=" into an upper-cased key and a trimmed value, cutting each to the
// field length.
constexpr qsizetype fieldLength = 255;

QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == ' ')
        --end;
    return text.left(end);
}

} // namespace

QString upperAsciiLetters(const QString& text) {
    QString upper = text;
    for (QChar& c : upper) {
        if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return upper;
}

std::optional<KeyLine> readKeyLine(const QString& line) {
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    // The cut comes before the trimming: "a", 254 blanks and "b" make 256 characters, lose the "b"
    // and end as "a". Blanks in front of the key or value stay.
    return KeyLine{upperAsciiLetters(line.left(equals).left(fieldLength)),
                   withoutTrailingBlanks(line.mid(equals + 1).left(fieldLength))};
}
