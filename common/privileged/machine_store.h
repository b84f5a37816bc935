#pragma once

#include "step.h"

#include <string>

// The root side's steps on the machine store: the application path and uninstall
// entries Setup writes and Uninstall removes, and nothing else of the store.
namespace privileged {

// Whether the value is one the entry holds, of its kind: the application path's
// default value and "Path", the uninstall entry's values Setup writes.
bool isEntryValue(MachineEntry entry, const std::string& valueName, ValueKind kind);

// Does a SetMachineValue or DeleteMachineEntry step on the store in the folder.
// The folder must be root's and writable by nobody else, so that nothing in it
// was planted; it is made when missing.
bool performStoreStep(const Step& step, const std::string& storeFolder);

} // namespace privileged
