// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "uninstall_texts.h"

#include <QString>
#include <QStringList>

namespace uninstall {

// What the uninstaller learns at start from its arguments and the settings store.
struct StartData {
    QString name;        // N, the base name Setup gave the program
    QString exeName;     // names the application path entry
    QString displayName; // shown in the question
    QString product;     // P, names the shortcuts and the menu folder
    // I, ending in "/"; a placeholder that is never swept unless read from
    // the entry's "UninstallString".
    QString installFolder;
    bool installFolderRead = false;
    QString dataFolder; // below the local application data, ending in "/"
    // The shell folders, without a trailing "/".
    QString desktop;
    QString localAppData;
    QString commonPrograms;
    QString commonStartup;
    QString commonDesktop;
    bool german = false;
    bool hasArguments = false;
    bool entryFound = false;
};

// All arguments joined by single blanks.
QString nameFromArguments(const QStringList& arguments);

// The folder part of an "UninstallString", up to and including its last "/";
// empty when it has none.
QString installFolderOf(const QString& uninstallString);

// Reads the shell folders, the install language and the uninstall entry of the
// name. An entry is only taken for a name that can be one key and one folder:
// not empty, no "\" or "/", not "." or "..", so that no removal can reach the
// maker's own key or folder.
StartData readStartData(const QStringList& arguments);

// Yes may start the removal only for an argument and a found entry.
bool removalAllowed(const StartData& data);

QString frage12Text(const UninstallTexts& texts, const StartData& data);
QString frage34Text(const UninstallTexts& texts, const StartData& data);
QString closingText(const UninstallTexts& texts, const StartData& data);

} // namespace uninstall
