// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/code_page_letters.h"

#include "base/codepage.h"

#include <QList>

namespace geburtstage {

namespace {

// Latin letters that carry a stroke or another mark Unicode does not decompose.
struct PlainLetter {
    char32_t letter;
    char plain;
};

constexpr PlainLetter undecomposed[] = {
    {U'Ł', 'L'}, {U'ł', 'l'}, {U'Đ', 'D'}, {U'đ', 'd'}, {U'Ħ', 'H'}, {U'ħ', 'h'},
    {U'ı', 'i'}, {U'Ŀ', 'L'}, {U'ŀ', 'l'}, {U'Ŧ', 'T'}, {U'ŧ', 't'}, {U'ƀ', 'b'},
    {U'Ɨ', 'I'}, {U'ɨ', 'i'}, {U'Ƶ', 'Z'}, {U'ƶ', 'z'}, {U'Ǥ', 'G'}, {U'ǥ', 'g'},
};

bool inCodePage(const QString& character) {
    return throughCodePage(character) == character;
}

QString plainLatin(char32_t c) {
    for (const PlainLetter& letter : undecomposed) {
        if (letter.letter == c)
            return QString(QLatin1Char(letter.plain));
    }
    if (QChar::script(c) != QChar::Script_Latin)
        return {};
    // Decomposition puts the base letter first and its marks after it: ő becomes o plus an accent,
    // and left(1) keeps the o.
    const QString base = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D).left(1);
    return inCodePage(base) && base.at(0).isLetter() ? base : QString();
}

} // namespace

QString codePageLetters(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    const QList<uint> characters = text.toUcs4();
    for (const char32_t c : characters) {
        // Latin-1's printable part is the code page's own: most names never leave it.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            kept += QChar(c);
            continue;
        }
        const QString character = QString::fromUcs4(&c, 1);
        kept += inCodePage(character) ? character : plainLatin(c);
    }
    return kept;
}

} // namespace geburtstage
