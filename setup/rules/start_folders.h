// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace setup {

// What the installer learns from the machine before the user starts the install.
struct StartFolders {
    QString commonPrograms; // the menu of all users
    QString commonDesktop;
    std::optional<QString> programFiles; // empty: the folder field keeps its design text
    bool german = false;
};

// Reads the folders and the install language from the machine side of the store;
// values that are missing or not plain strings leave the fallbacks standing.
StartFolders readStartFolders();

} // namespace setup
