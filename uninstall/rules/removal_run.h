// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "channel.h"
#include "start_data.h"

#include <functional>

namespace uninstall {

// The removal after Yes (daten: the data box was checked): store entries, the
// menu, the shortcuts, "Uninstall.ini", I and, with daten, the data folder.
// Failures are ignored. beforeInstallFolder runs before I is removed. Nothing
// happens unless removalAllowed(data). Every path is reached from a trusted top
// without following links: I only when it lies below the program files folder
// and is not the maker's folder, the files and folders "Uninstall.ini" names only
// within I or the data folder. This process removes what is the user's (the Run
// value, the settings, the desktop shortcuts, the data folder) and reads
// "Uninstall.ini"; the root side removes the rest, a step at a time.
void runRemoval(privileged::RootChannel& root, const StartData& data, bool daten,
                const std::function<void()>& beforeInstallFolder);

} // namespace uninstall
