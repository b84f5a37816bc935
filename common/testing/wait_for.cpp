// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/wait_for.h"

#include <QtCore/qtestsupport_core.h>

#include <atomic>
#include <thread>

namespace {

// Both waits end as soon as their condition holds; only a failing one takes the full time.
constexpr int generousWaitMs = 20000;

} // namespace

bool waitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, generousWaitMs);
}

bool runBesideEventLoop(const std::function<bool()>& work) {
    std::atomic<bool> done{false};
    bool result = false;
    std::thread worker([&] {
        result = work();
        // Set last, so the waiting thread sees it only once the result is there.
        done = true;
    });
    const bool finished = QTest::qWaitFor([&] { return done.load(); }, generousWaitMs);
    // Needed after a timeout too: the thread uses this function's locals, so the call lasts as
    // long as the work does.
    worker.join();
    return finished && result;
}
