// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "makelink.h"

#include <QFileInfo>
#include <QProcess>

namespace setup {

// Turns a link file, its target and the optional texts into a desktop entry and hands it to the
// writer, whose empty result counts as success.
DesktopEntry linkEntry(const QString& linkFile, const QString& target, const QString& arguments,
                       const QString& icon, const QString& description) {
    // The final slash stays: "/opt/Geb/a" gives "/opt/Geb/", and a target without a slash gives an
    // empty folder.
    const QString folder = target.left(target.lastIndexOf('/') + 1);
    DesktopEntry entry;
    entry.name = QFileInfo(linkFile).fileName();
    if (entry.name.endsWith(".desktop"))
        entry.name.chop(8);
    entry.workingFolder = folder;
    const QStringList words =
        arguments.size() > 1 ? QProcess::splitCommand(arguments) : QStringList();

    // Folders usually carry the execute bit too, so isFile() keeps them from being started as
    // programs; a target that does not exist also goes to xdg-open.
    const QFileInfo targetInfo(target);
    if (targetInfo.isFile() && targetInfo.isExecutable()) {
        entry.program = target;
        entry.arguments = words;
    } else {
        entry.program = "xdg-open";
        entry.arguments = QStringList{target} + words;
    }
    if (icon.size() > 5)
        entry.icon = icon.startsWith('/') ? icon : folder + icon;
    if (description.size() > 1)
        entry.comment = description;
    return entry;
}

bool makelink(const QString& linkFile, const QString& target, const QString& arguments,
              const QString& icon, const QString& description) {
    return writeDesktopEntry(linkFile, linkEntry(linkFile, target, arguments, icon, description))
        .isEmpty();
}

} // namespace setup
