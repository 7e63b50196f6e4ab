#pragma once

#include "GSTypes.hpp"

#include <string>
#include <vector>

namespace IO {
class Location;
}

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

// A location object the host gives the add-on to delete (a library part's, a texture's file):
// tracked until it is deleted, so one left behind shows.
IO::Location* HandOutLocation(const std::string& path);
void ForgetLocation(const IO::Location* location);
std::vector<const IO::Location*> HandedOutLocations();
// Whether the handle is one the host allocated and has not released.
bool IsLiveHandle(GSConstHandle handle);

} // namespace Host
