#pragma once

#include "start_data.h"

#include <QString>
#include <QStringList>

#include <functional>

// SM: the product's folder in the menu of all users, ending in "/". Empty when
// the product name is no plain name (empty, ".", "..", or with "/"): the folder
// would then be the maker's menu folder or lie outside it, and its sweep would
// take the shortcuts of other programs.
QString startMenuFolder(const StartData& data);

// The product's shortcuts in the common start-up folder, on the common desktop
// and on the user's desktop; none without a start-menu folder.
QStringList linkFiles(const StartData& data);

// The folders no removal may take, nor any folder above them: the program files
// folder and the maker's folders there, in the menu and in the local data.
QStringList keptFolders(const StartData& data);

// Whether I is an install folder to clean: read from the entry, absolute, no
// file system root and none of the kept folders. Its "Uninstall.ini" is only
// read then.
bool installFolderUsable(const StartData& data);

// The removal after Yes (daten: the data box was checked): store entries, the
// menu, the shortcuts, "Uninstall.ini", I and, with daten, the data folder.
// Failures are ignored. beforeInstallFolder runs before I is removed. Nothing
// happens unless removalAllowed(data).
void runRemoval(const StartData& data, bool daten,
                const std::function<void()>& beforeInstallFolder);
