// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

// Which mount an open file lies on: statx's mount id (Linux 5.8), which tells a
// bind mount of the same file system apart as well. None where the kernel does
// not give it.
std::optional<std::uint64_t> mountIdOf(int fd);
