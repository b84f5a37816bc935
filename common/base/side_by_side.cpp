// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/side_by_side.h"

#include <system_error>
#include <thread>
#include <vector>

void runSideBySide(int count, const std::function<void(int)>& task) {
    std::vector<std::thread> helpers;
    std::vector<int> leftOver;
    for (int part = 1; part < count; ++part) {
        try {
            helpers.emplace_back(task, part);
        } catch (const std::system_error&) {
            // Out of threads: the work is done all the same, only later.
            leftOver.push_back(part);
        }
    }
    task(0);
    for (const int part : leftOver)
        task(part);
    for (std::thread& helper : helpers)
        helper.join();
}
