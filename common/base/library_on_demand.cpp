// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/library_on_demand.h"

#include <dlfcn.h>

namespace {

// Wraps dlopen, dlsym and dlclose. The reason is fetched straight after a failing call, because
// dlerror clears its message once read.
QString lastError() {
    return QString::fromLocal8Bit(::dlerror());
}

} // namespace

LibraryOnDemand::LibraryOnDemand(const char* fileName)
    : handle(::dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle)
        failure = lastError();
}

void* LibraryOnDemand::symbol(const char* name) {
    if (!handle)
        return nullptr;
    void* found = ::dlsym(handle, name);
    if (!found && failure.isEmpty())
        failure = lastError();
    return found;
}

void LibraryOnDemand::unload() {
    if (handle)
        ::dlclose(handle);
    // Makes a second unload() harmless and lets later look-ups return null instead of using a
    // closed handle.
    handle = nullptr;
}
