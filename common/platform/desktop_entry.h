#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A freedesktop desktop entry that starts a program: the place of a Windows shell
// link in the menu and on the desktop.
struct DesktopEntry {
    QString name;
    QString program; // an absolute path, or a name looked up in PATH
    QStringList arguments;
    QString workingFolder; // empty: none
    QString icon;          // a path or a theme icon name; empty: none
    QString comment;       // empty: none
};

// The entry's bytes (UTF-8). Every value is escaped by the Desktop Entry rules, so
// no value can add a line or a key; control characters other than tab, CR and LF
// are dropped.
QByteArray desktopEntryText(const DesktopEntry& entry);

// The Exec value before string escaping: each word quoted where the rules ask for
// it, "%" doubled so that no field code is taken from the data.
QString execValue(const QString& program, const QStringList& arguments);

// Writes the entry atomically (an existing file is replaced) and makes it
// executable, as desktops want of launchers. The system's error text on failure,
// else empty.
QString writeDesktopEntry(const QString& path, const DesktopEntry& entry);
