// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/vcard_content_line.h"

#include "base/codepage.h"

#include <QStringDecoder>

namespace geburtstage {

namespace {

// The index of the ":" that ends the head; quoted parameter values may hold one.
qsizetype headEnd(const QByteArray& line) {
    // In TEL;X="a:b":123 the ":" at 8 is inside quotes, so the result is 11.
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    // Also reached when a quote is never closed, since each later ":" then counts as quoted.
    return -1;
}

// Splits at each ";" outside quotes. Even an empty head gives one part, which parseContentLine()
// relies on when it takes the first.
QList<QByteArray> headParts(const QByteArray& head) {
    QList<QByteArray> parts;
    bool quoted = false;
    qsizetype start = 0;
    // Runs one step past the end so that the last part is closed by the same branch as the others;
    // head[i] may therefore be read only after the size test.
    for (qsizetype i = 0; i <= head.size(); ++i) {
        if (i < head.size() && head[i] == '"') {
            quoted = !quoted;
        } else if (i == head.size() || (head[i] == ';' && !quoted)) {
            parts.append(head.mid(start, i - start).trimmed());
            start = i + 1;
        }
    }
    return parts;
}

// A part without "=", such as HOME in TEL;HOME:123, becomes a value with an empty name. Names are
// upper-cased so that later comparisons can be exact; values keep their case.
QPair<QByteArray, QByteArray> readParameter(const QByteArray& part) {
    const qsizetype equals = part.indexOf('=');
    if (equals < 0)
        return {QByteArray(), part};
    QByteArray value = part.mid(equals + 1).trimmed();
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    return {part.left(equals).trimmed().toUpper(), value};
}

bool isQuotedPrintable(const QList<QPair<QByteArray, QByteArray>>& parameters) {
    for (const auto& [name, value] : parameters) {
        // Accepts the bare word as well as ENCODING=, in any letter case.
        if ((name.isEmpty() || name == "ENCODING") &&
            value.compare("QUOTED-PRINTABLE", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A "=" that starts no byte stays as written; a last one was a soft line break.
QByteArray fromQuotedPrintable(const QByteArray& value) {
    QByteArray bytes;
    bytes.reserve(value.size());
    // "=C3=BC" becomes the two bytes C3 and BC, which are one letter in UTF-8. That is why this
    // step works on bytes and leaves the character set to decodedValue().
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != '=') {
            bytes.append(value[i]);
        } else if (i + 1 == value.size()) {
            break;
        } else if (i + 2 < value.size() && hexValue(value[i + 1]) >= 0 &&
                   hexValue(value[i + 2]) >= 0) {
            bytes.append(char(hexValue(value[i + 1]) * 16 + hexValue(value[i + 2])));
            // Skips the two digits; the loop itself steps over the "=".
            i += 2;
        } else {
            bytes.append('=');
        }
    }
    return bytes;
}

} // namespace

// "item1.tel;type=home:123" gives group "ITEM1", name "TEL", the parameter TYPE with "home" and
// the value "123". The value is left raw: decodedValue() decodes it, and the escapes remain after
// that.
std::optional<VCardContentLine> parseContentLine(const QByteArray& line) {
    const qsizetype colon = headEnd(line);
    if (colon < 0)
        return std::nullopt;
    const QList<QByteArray> parts = headParts(line.left(colon));
    VCardContentLine content;
    const QByteArray& groupAndName = parts.first();
    const qsizetype dot = groupAndName.lastIndexOf('.');
    content.group = dot < 0 ? QByteArray() : groupAndName.left(dot).toUpper();
    // Without a dot the index is -1, so this takes the whole text.
    content.name = groupAndName.mid(dot + 1).toUpper();
    if (content.name.isEmpty())
        return std::nullopt;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        // A doubled ";" leaves an empty part, which would otherwise become a parameter with
        // neither name nor value.
        if (!parts[i].isEmpty())
            content.parameters.append(readParameter(parts[i]));
    }
    content.value = line.mid(colon + 1);
    return content;
}

// Looks at the head only, so it can be asked before the value is complete. Empty parts need no
// skipping here because they never match the encoding's name.
bool startsQuotedPrintable(const QByteArray& line) {
    const qsizetype colon = headEnd(line);
    if (colon < 0)
        return false;
    const QList<QByteArray> parts = headParts(line.left(colon));
    QList<QPair<QByteArray, QByteArray>> parameters;
    for (qsizetype i = 1; i < parts.size(); ++i)
        parameters.append(readParameter(parts[i]));
    return isQuotedPrintable(parameters);
}

// The name must be given in capitals, as the stored ones are. The first match wins, and a missing
// parameter looks the same as an empty one.
QByteArray parameter(const VCardContentLine& line, const char* name) {
    for (const auto& [key, value] : line.parameters) {
        if (key == name)
            return value;
    }
    return {};
}

// Undoes the transfer encoding first and the character set second, because quoted-printable hides
// the bytes that the character set explains. Other encodings, such as BASE64, give no text.
std::optional<QString> decodedValue(const VCardContentLine& line) {
    QByteArray bytes = line.value;
    const QByteArray encoding = parameter(line, "ENCODING").toUpper();
    if (isQuotedPrintable(line.parameters))
        bytes = fromQuotedPrintable(bytes);
    else if (!encoding.isEmpty() && encoding != "7BIT" && encoding != "8BIT")
        return std::nullopt;

    // Stateless: a value is whole, so a last byte that begins a UTF-8 sequence is
    // an error (a code-page letter), not the start of more to come.
    const QByteArray charset = parameter(line, "CHARSET");
    if (charset.isEmpty()) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoder converts only when its result is turned into a QString, so the type must be
        // written out: with auto, hasError() would be asked too early.
        const QString text = utf8(bytes);
        return utf8.hasError() ? fromCodePage(bytes) : text;
    }
    QStringDecoder decoder(charset.constData(), QStringDecoder::Flag::Stateless);
    // A character set named in the line gets no second try with the code page: an unknown name or
    // bytes that do not fit it give nothing.
    if (!decoder.isValid())
        return std::nullopt;
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Leaves the escapes in the parts, so split first and call unescaped() on each part after.
// "a\;b;c" at ";" gives "a\;b" and "c"; the other way round the escaped ";" would split too.
QStringList splitEscaped(const QString& text, QChar separator) {
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            part += text[i];
            part += text[++i];
        } else if (text[i] == separator) {
            parts.append(part);
            part.clear();
        } else {
            part += text[i];
        }
    }
    // Added even when empty, so an empty text gives one empty part and "a;" gives two.
    parts.append(part);
    return parts;
}

// Goes through the text once, taking each pair as a unit: two backslashes and an "n" become one
// backslash and an "n", where separate replacements could make a line break of them.
QString unescaped(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The null character stands for the end of the text, so a last backslash stays as written.
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (text[i] != QLatin1Char('\\') || next.isNull()) {
            result += text[i];
        } else if (next == QLatin1Char('n') || next == QLatin1Char('N')) {
            result += QLatin1Char('\n');
            ++i;
        } else if (QStringLiteral("\\,;:").contains(next)) {
            result += next;
            ++i;
        } else {
            // An unknown escape keeps its backslash, and the next round adds the character after
            // it.
            result += text[i];
        }
    }
    return result;
}

} // namespace geburtstage
