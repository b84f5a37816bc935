// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "channel.h"
#include "root_side.h"

#include <optional>
#include <string>

// How Setup and Uninstall start, before any Qt object exists: the window side runs
// as the user who started them, with that user's environment, and the root side
// is a process of its own that serves it.
//
// - Started by a user: the process stays that user's and starts the root side
//   through pkexec as this same program with the argument "--root-side", talking
//   over its standard input. Without pkexec, or when the user refuses, there is no
//   root side, and every step that needs one fails.
// - Started as root (sudo, pkexec by hand, or root itself): the process forks; the
//   child stays root and serves, the parent becomes the invoking user for good.
//   Without an invoking user, the parent stays root: the user is root. With one,
//   a split that fails (no socket, no process) ends the program: no window is
//   ever root's.
namespace privileged {

// In the root side's own process (started by the window side through pkexec):
// serves standard input and gives the exit code. Empty in every other process.
// Where the kernel refuses openat2, either root side ends at once with a message
// on standard error, before it says that it is ready.
std::optional<int> serveIfRootSide(int argc, char** argv, Purpose purpose);

// Starts the root side and gives the window side's end. Empty when this process,
// started as root on behalf of a user, could not split off the root side or
// become that user: it must then not go on, and failure says why.
std::optional<RootChannel> startRootSide(Purpose purpose, std::string& failure);

} // namespace privileged
