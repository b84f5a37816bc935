#pragma once

#include "start_data.h"

#include <functional>

// The removal after Yes (daten: the data box was checked): store entries, the
// menu, the shortcuts, "Uninstall.ini", I and, with daten, the data folder.
// Failures are ignored. beforeInstallFolder runs before I is removed. Nothing
// happens unless removalAllowed(data).
void runRemoval(const StartData& data, bool daten,
                const std::function<void()>& beforeInstallFolder);
