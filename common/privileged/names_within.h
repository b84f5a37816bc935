// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "contained_files/contained_tree.h"

#include <algorithm>

// Where names lead relative to a folder given by names below the same top.
namespace privileged {

inline bool isAtOrBelow(const contained_tree::Names& names, const contained_tree::Names& folder) {
    return names.size() >= folder.size() && std::equal(folder.begin(), folder.end(), names.begin());
}

inline bool isStrictlyBelow(const contained_tree::Names& names,
                            const contained_tree::Names& folder) {
    return names.size() > folder.size() && isAtOrBelow(names, folder);
}

} // namespace privileged
