#pragma once

#include <cstdint>
#include <map>

// Some libraries of a chain cannot be unloaded (they are marked "nodelete", as
// the sound server's client is), and they keep others of the chain with them;
// libraries loaded before the chain keep the pages the chain touched in them.
// Those pages came from the files and can leave the process's memory; a later
// use reads them back from the page cache.

// The resident kilobytes of each mapping of a file now, by its start address.
std::map<std::uintptr_t, long> residentFileMappings();
// Asks the kernel to reclaim the file pages of each mapping of a file that is new
// or holds more than it did before. Call it on the thread that alone loads and
// unloads libraries and maps files (the GUI thread), so no mapping changes under it.
void pageOutFileMappingsGrownSince(const std::map<std::uintptr_t, long>& before);
