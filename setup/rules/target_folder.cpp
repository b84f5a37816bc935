// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "target_folder.h"

#include "base/codepage.h"
#include "contained_files/install_layout.h"
#include "desktop/folders.h"

namespace setup {

namespace {

// Builds the program folder from the package's name for it and brings the text of the folder field
// into its normal form.
constexpr qsizetype fieldLength = 255;
constexpr qsizetype shortestFolder = 10;

QString shortFolderFallback() {
    return folders::programFiles() + "/Prgme/";
}

} // namespace

QString designFolderText() {
    return folders::programFiles();
}

QString composeProgramFolder(const QString& programmOrdner) {
    QString folder = programmOrdner.left(fieldLength);
    folder.replace('\\', '/');
    // An empty name becomes "/" here and then passes the next check, which gives "/Quendrix/"
    // without a doubled slash.
    if (!folder.startsWith('/'))
        folder.prepend('/');
    if (!folder.endsWith('/'))
        folder.append('/');
    return '/' + QString::fromLatin1(install_layout::makerFolder) + folder;
}

QString normaliseFolderField(const QString& text) {
    QString folder = throughCodePage(text).left(fieldLength);
    // Measured before the slash is added: 9 characters are replaced, 10 stay.
    if (folder.size() < shortestFolder)
        folder = shortFolderFallback();
    // The second cut keeps the limit, which wins over the slash.
    if (!folder.endsWith('/'))
        folder = (folder + '/').left(fieldLength);
    return folder;
}

} // namespace setup
