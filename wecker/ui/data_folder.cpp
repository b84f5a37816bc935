// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data_folder.h"

#include "desktop/folders.h"
#include "settings/registry.h"
#include "settings/store_keys.h"

#include <QDir>

namespace wecker {

// Takes the documents folder from the user's "Personal" setting, or from folders::documents() when
// that cannot be read, and makes the Wecker folder in it.
QString weckerDataFolder() {
    QString documents = folders::documents();
    if (const auto key =
            RegistryKey::openReadOnly(Hive::CurrentUser, store_keys::userShellFolders)) {
        if (const std::optional<QString> personal = key->readString("Personal"))
            documents = *personal;
    }
    const QString folder = documents + "/Wecker/";
    QDir().mkpath(folder);
    // Ends in a slash, so a file name can be appended directly.
    return folder;
}

} // namespace wecker
