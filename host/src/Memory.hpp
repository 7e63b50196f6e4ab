#pragma once

#include "GSTypes.hpp"

#include <vector>

namespace Host {

// Handles and pointers still allocated, with their sizes.
struct LiveBlock {
    const void* block;
    GSSize size;
    bool isHandle;
};
std::vector<LiveBlock> LiveBlocks();
// Whether the handle is one the host allocated and has not released.
bool IsLiveHandle(GSConstHandle handle);

} // namespace Host
