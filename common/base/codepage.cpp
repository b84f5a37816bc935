// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/codepage.h"

#include <QHash>

namespace {

// 0x80 to 0x9F; the five bytes Windows leaves undefined map to the control
// characters of the same number, as Windows itself decodes them.
const char16_t upperControlRange[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const QHash<char16_t, char>& encodeTable() {
    // Built once, on first use, from the decoding table, so both directions agree: U+20AC at index
    // 0 becomes byte 0x80.
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < 32; ++i)
            t.insert(upperControlRange[i], static_cast<char>(0x80 + i));
        return t;
    }();
    return table;
}

} // namespace

QByteArray toCodePage(const QString& text) {
    // Never longer than the text: a surrogate pair becomes one byte.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    const auto& table = encodeTable();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *out++ = static_cast<char>(u);
        } else if (auto it = table.constFind(u); it != table.constEnd()) {
            *out++ = it.value();
        } else {
            // A surrogate pair is one character and gets one replacement.
            if (QChar::isHighSurrogate(u) && i + 1 < text.size() &&
                QChar::isLowSurrogate(text[i + 1].unicode()))
                ++i;
            *out++ = '?';
        }
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

QString fromCodePage(const QByteArray& bytes) {
    // Each byte gives exactly one character, so the loop fills every uninitialized place.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative and miss the range test.
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? upperControlRange[b - 0x80] : char16_t(b));
    }
    return text;
}

QString throughCodePage(const QString& text) {
    return fromCodePage(toCodePage(text));
}
