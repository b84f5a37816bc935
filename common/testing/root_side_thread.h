// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "channel.h"
#include "root_side.h"

#include <thread>

// The root side of Setup or Uninstall served from a thread of the test, over the
// same kind of socket as between the two processes, below the tops of the test's
// machine (make it after the TempHome).
class RootSideThread {
public:
    explicit RootSideThread(privileged::Purpose purpose);
    ~RootSideThread();
    RootSideThread(const RootSideThread&) = delete;
    RootSideThread& operator=(const RootSideThread&) = delete;

    privileged::RootChannel& channel() { return root; }

private:
    privileged::RootSide side;
    privileged::RootChannel root;
    std::thread server;
};
