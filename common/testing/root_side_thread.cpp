// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "root_side_thread.h"

#include <sys/socket.h>
#include <unistd.h>

// Runs the serving side on a thread, joined to the test's channel by a socket pair. If the pair
// cannot be made, no thread starts.
RootSideThread::RootSideThread(privileged::Purpose purpose)
    : side(privileged::RootTops::current(), purpose) {
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0)
        return;
    server = std::thread([this, socket = pair[1]] {
        privileged::serve(socket, side);
        ::close(socket);
    });
    root = privileged::RootChannel::connect(pair[0]);
}

// Closing the window side's end ends the conversation.
RootSideThread::~RootSideThread() {
    // Must come before the join, which would otherwise wait for a conversation still open.
    root = privileged::RootChannel();
    if (server.joinable())
        server.join();
}
