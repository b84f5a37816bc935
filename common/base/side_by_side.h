// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// Runs task(0) … task(count - 1) side by side: the first on the calling thread,
// each other on a thread of its own, or on the calling thread when no thread can be
// started. Returns when all have run.
void runSideBySide(int count, const std::function<void(int)>& task);
