// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A freedesktop desktop entry that starts a program: the place of a Windows shell
// link in the menu and on the desktop, and of a Run value at login.
struct DesktopEntry {
    QString name;
    QString program; // an absolute path, or a name looked up in PATH
    QStringList arguments;
    // When not empty, the Exec as given instead of program and arguments: a
    // command line that already keeps the quoting rules (see execArguments).
    QString commandLine;
    QString workingFolder;  // empty: none
    QString icon;           // a path or a theme icon name; empty: none
    QString comment;        // empty: none
    bool autostart = false; // marks an entry of the autostart folder as switched on
};

// Control characters other than tab, CR and LF, which no entry can hold.
QString withoutControlCharacters(const QString& text);

// The entry's bytes (UTF-8). Every value is escaped by the Desktop Entry rules, so
// no value can add a line or a key; control characters other than tab, CR and LF
// are dropped first.
QByteArray desktopEntryText(const DesktopEntry& entry);

// A string value escaped: "\\", "\n", "\t", "\r", and "\s" for blanks at either
// end, which readers trim; control characters dropped.
QString escapedEntryValue(const QString& value);

// One Exec word: quoted where the rules ask for it (a reserved character, or
// empty), "%" doubled so that no field code is taken from the data.
QString execWord(const QString& word);

// The Exec value before string escaping: program and arguments as words.
QString execValue(const QString& program, const QStringList& arguments);

// Writes the entry atomically (an existing file is replaced) and makes it
// executable, as desktops want of launchers. The system's error text on failure,
// else empty.
QString writeDesktopEntry(const QString& path, const DesktopEntry& entry);
