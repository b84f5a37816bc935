// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// Runs the event loop until the condition holds; false after a wait generous
// enough for a loaded machine.
bool waitFor(const std::function<bool()>& condition);

// Runs the work on a thread of its own while this thread's event loop turns, as
// when another process talks to a receiver on this thread; gives what the work gave.
bool runBesideEventLoop(const std::function<bool()>& work);
