#pragma once

#include "start_data.h"

#include <functional>

namespace uninstall {

// The removal after Yes (daten: the data box was checked): store entries, the
// menu, the shortcuts, "Uninstall.ini", I and, with daten, the data folder.
// Failures are ignored. beforeInstallFolder runs before I is removed. Nothing
// happens unless removalAllowed(data). Every path is reached from a trusted top
// without following links: I only when it lies below the program files folder
// and is not the maker's folder, the files and folders "Uninstall.ini" names only
// within I or the data folder. What lies in the invoking user's home is removed
// as that user.
void runRemoval(const StartData& data, bool daten,
                const std::function<void()>& beforeInstallFolder);

} // namespace uninstall
