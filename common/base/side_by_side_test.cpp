// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/side_by_side.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Checks that runSideBySide runs each part once, on as many threads as there are parts, and that
// the work still gets done when no thread can start. Both tests gather their evidence through one
// recorder, whose mutex guards the list of parts and the set of thread ids.
struct Ran {
    std::mutex guard;
    std::vector<int> parts;
    std::set<std::thread::id> threads;
};

void runAndRecord(int count, Ran& ran) {
    runSideBySide(count, [&](int part) {
        // Parts may run at the same moment, and neither container takes concurrent insertions.
        const std::lock_guard<std::mutex> locked(ran.guard);
        ran.parts.push_back(part);
        ran.threads.insert(std::this_thread::get_id());
    });
}

TEST(SideBySide, EveryPartRunsOnceTheFirstOnTheCallingThread) {
    for (const int count : {1, 2, 4}) {
        Ran ran;
        runAndRecord(count, ran);
        std::set<int> parts(ran.parts.begin(), ran.parts.end());
        EXPECT_EQ(int(ran.parts.size()), count);
        // The list would show a part that ran twice, the set one that replaced another; only both
        // sizes together prove that all parts differ.
        EXPECT_EQ(int(parts.size()), count);
        EXPECT_EQ(int(ran.threads.size()), count);
        EXPECT_EQ(ran.threads.count(std::this_thread::get_id()), 1U);
    }
}

// A user who may start no more processes gets no threads either: the work is done
// all the same, on the calling thread.
TEST(SideBySide, PartsWhoseThreadCannotStartRunOnTheCallingThread) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to become a user with a process limit";
    // The dropped user and the limit cannot be undone, so a child process bears them.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit one{1, 1};
        // The group goes first, since a process that has given up root may no longer change it.
        if (setgid(65534) != 0 || setuid(65534) != 0 || setrlimit(RLIMIT_NPROC, &one) != 0)
            _exit(2);
        Ran ran;
        runAndRecord(3, ran);
        // A failed expectation in the child would not reach the parent's test run, so the exit
        // status carries the verdict: 2 for a failed setup, 1 for a wrong run.
        const bool whole = ran.parts.size() == 3 && ran.threads.size() == 1 &&
                           ran.threads.count(std::this_thread::get_id()) == 1;
        _exit(whole ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal, as by an uncaught exception, has no exit status to read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
