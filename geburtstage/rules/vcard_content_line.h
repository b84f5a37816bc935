// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace geburtstage {

// One unfolded content line of a vCard: "group.NAME;PARAM=x;BARE:value".
struct VCardContentLine {
    QByteArray group; // upper case; empty when the line has none
    QByteArray name;  // upper case, without its group
    // Names in upper case; a vCard 2.1 parameter written without a name
    // ("N;QUOTED-PRINTABLE:...") has an empty one.
    QList<QPair<QByteArray, QByteArray>> parameters;
    QByteArray value; // as written, still encoded
};

// Nothing when the line has no ":" after its name or no name.
std::optional<VCardContentLine> parseContentLine(const QByteArray& line);

// Whether the head of a line read so far (up to its ":") asks for quoted-printable:
// then a "=" at the line's end joins the next line.
bool startsQuotedPrintable(const QByteArray& line);

// The first value of the named parameter, empty when absent.
QByteArray parameter(const VCardContentLine& line, const char* name);

// The value as text: quoted-printable undone, then decoded by its CHARSET; without
// one UTF-8, or Windows-1252 when the bytes are no UTF-8 (older exports write the
// system's code page unmarked). Nothing for another ENCODING, an unknown charset
// or bytes that do not fit the named one.
std::optional<QString> decodedValue(const VCardContentLine& line);

// The text cut at each separator that no backslash escapes; the parts keep
// their escapes.
QStringList splitEscaped(const QString& text, QChar separator);

// "\n" (or "\N") becomes a line break, "\\" "\," "\;" "\:" the character; other
// backslashes stay as written.
QString unescaped(const QString& text);

} // namespace geburtstage
