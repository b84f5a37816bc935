#pragma once

#include "platform/beneath.h"

#include <algorithm>

// Where names lead relative to a folder given by names below the same top.
namespace privileged {

inline bool isAtOrBelow(const beneath::Names& names, const beneath::Names& folder) {
    return names.size() >= folder.size() && std::equal(folder.begin(), folder.end(), names.begin());
}

inline bool isStrictlyBelow(const beneath::Names& names, const beneath::Names& folder) {
    return names.size() > folder.size() && isAtOrBelow(names, folder);
}

} // namespace privileged
