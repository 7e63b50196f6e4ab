#pragma once

#include "GSTypes.hpp"

#include <vector>

namespace Host {

// What the bytes of a block allocated without the clearing flag hold.
constexpr unsigned char UnclearedByte = 0xCB;

// Handles and pointers still allocated, with their sizes.
struct LiveBlock {
    const void* block;
    GSSize size;
    bool isHandle;
};
std::vector<LiveBlock> LiveBlocks();
// BMAllocateHandle for the host's own answers: a fault injected for the add-on's allocations
// does not hit it.
GSHandle NewHandle(GSSize nBytes, GSFlags flags);
// Whether the handle is one the host allocated and has not released.
bool IsLiveHandle(GSConstHandle handle);

} // namespace Host
