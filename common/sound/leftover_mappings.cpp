#include "sound/leftover_mappings.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/mman.h>

namespace {

struct FileMapping {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    bool writable = false;
    long resident = 0;  // kilobytes
    long anonymous = 0; // kilobytes written over the file's, by relocation or by the program
};

// Calls back with each mapping of a file in /proc/self/smaps. Read with stdio: the
// C++ streams would bring pages of their own.
void forEachFileMapping(const std::function<void(const FileMapping&)>& visit) {
    std::FILE* smaps = std::fopen("/proc/self/smaps", "re");
    if (!smaps)
        return;
    char line[4096];
    FileMapping mapping;
    bool ofFile = false;
    while (std::fgets(line, sizeof line, smaps)) {
        unsigned long from = 0;
        unsigned long to = 0;
        char permissions[8] = {};
        int pathAt = 0;
        if (std::sscanf(line, "%lx-%lx %7s %*s %*s %*s %n", &from, &to, permissions, &pathAt) ==
            3) {
            mapping = {from, to, std::strchr(permissions, 'w') != nullptr, 0, 0};
            ofFile = pathAt > 0 && line[pathAt] == '/';
        } else if (ofFile && std::sscanf(line, "Rss: %ld kB", &mapping.resident) == 1) {
        } else if (ofFile && std::sscanf(line, "Anonymous: %ld kB", &mapping.anonymous) == 1) {
            // Anonymous comes after Rss in each entry.
            visit(mapping);
        }
    }
    std::fclose(smaps);
}

} // namespace

std::map<std::uintptr_t, long> residentFileMappings() {
    std::map<std::uintptr_t, long> resident;
    forEachFileMapping(
        [&](const FileMapping& mapping) { resident[mapping.start] = mapping.resident; });
    return resident;
}

void pageOutFileMappingsGrownSince(const std::map<std::uintptr_t, long>& before) {
    forEachFileMapping([&](const FileMapping& mapping) {
        const auto earlier = before.find(mapping.start);
        if (earlier != before.end() && mapping.resident <= earlier->second)
            return;
        void* start = reinterpret_cast<void*>(mapping.start);
        const std::size_t length = mapping.end - mapping.start;
        // Pages that are still the file's own come back from it unchanged, also
        // those other processes share; others can only be reclaimed.
        if (!mapping.writable && mapping.anonymous == 0)
            ::madvise(start, length, MADV_DONTNEED);
        else
            ::madvise(start, length, MADV_PAGEOUT);
    });
}
