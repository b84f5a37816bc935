// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/desktop_entry.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Reading desktop entries by the Desktop Entry rules, as desktops read them.

// The keys of the "[Desktop Entry]" group with their values unescaped ("\s",
// "\n", "\t", "\r", "\\"), blanks around "=" ignored; the last of a repeated key
// counts. Comments, other groups and lines without "=" are left out.
QMap<QString, QString> desktopEntryValues(const QByteArray& bytes);

QString unescapedEntryValue(const QString& value);

// The words of an Exec value (after unescaping): separated by blanks, a word in
// double quotes as a whole where "\"", "`", "$" and "\\" stand for the character
// after the backslash, "%%" a single "%". Empty when the value breaks the rules:
// a reserved character outside quotes, an open quote, a quote inside a word,
// another backslash in quotes, no word at all.
std::optional<QStringList> execArguments(const QString& exec);

// The entry as a desktop starts it: name, program and arguments from Exec, the
// working folder, icon and comment. Empty without the group, Name or a valid Exec.
std::optional<DesktopEntry> readDesktopEntry(const QByteArray& bytes);
