// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into Setup or Uninstall by the split test: the call that
// QUENDRIX_FAIL_SPLIT names ("socketpair" or "fork") fails as it does when
// descriptors or processes run out; every other call goes through.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/types.h>

namespace {

bool failing(const char* call) {
    const char* named = std::getenv("QUENDRIX_FAIL_SPLIT");
    return named && std::strcmp(named, call) == 0;
}

template <typename Function> Function real(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int socketpair(int domain, int type, int protocol, int pair[2]) {
    if (failing("socketpair")) {
        errno = EMFILE;
        return -1;
    }
    return real<int (*)(int, int, int, int*)>("socketpair")(domain, type, protocol, pair);
}

extern "C" pid_t fork() {
    if (failing("fork")) {
        errno = EAGAIN;
        return -1;
    }
    return real<pid_t (*)()>("fork")();
}
