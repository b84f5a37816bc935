// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "step.h"

#include <QString>

#include <optional>
#include <string>

// The root side's steps on the machine store: the application path and uninstall
// entries Setup writes and Uninstall removes, and nothing else of the store.
namespace privileged {

// Whether the value is one the entry holds, of its kind: the application path's
// default value and "Path", the uninstall entry's values Setup writes.
bool isEntryValue(MachineEntry entry, const std::string& valueName, ValueKind kind);

// Does a SetMachineValue or DeleteMachineEntry step on the store in the folder.
// The folder, and the database and journal in it, must be root's and writable by
// nobody else, so that nothing in it was planted; the folder is made when missing.
bool performStoreStep(const Step& step, const std::string& storeFolder);

// What a product's uninstall entry tells the removal, each value only when it is
// plain text.
struct ProductEntry {
    std::optional<QString> displayName;
    std::optional<QString> uninstallString;
};

// The entry of the key, the 64-bit one or else the 32-bit one, as the window side
// looks it up. None when there is no such entry, no store, or a store that is not
// root's alone; nothing is made.
std::optional<ProductEntry> readProductEntry(const std::string& storeFolder,
                                             const std::string& key);

} // namespace privileged
