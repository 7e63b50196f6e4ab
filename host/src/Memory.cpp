/*
 * Serves the BM memory calls from malloc and keeps a registry of live blocks, so that a double
 * release or an unknown address is recorded as misuse instead of reaching free. Allocating enters
 * a block in Blocks(); resizing, measuring and releasing look it up there first. A second registry
 * holds the locations handed out, which leave it through the Location destructor. A project reset
 * empties both.
 */
#include "host/src/Memory.hpp"
#include "APIErrors.h"
#include "GSMemory.hpp"
#include "Location.hpp"
#include "host/src/HostState.hpp"

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

namespace {

struct Block {
    GSSize size;
    bool isHandle;
};

// Keyed by the address the caller holds; isHandle keeps a pointer from being released as a handle
// and the other way round.
std::map<const void*, Block>& Blocks() {
    static std::map<const void*, Block> blocks;
    return blocks;
}

std::string Describe(const void* p) {
    std::ostringstream out;
    out << p;
    return out.str();
}

std::set<const IO::Location*>& Locations() {
    // Never destroyed: locations of static objects are destroyed after it otherwise.
    static auto* locations = new std::set<const IO::Location*>;
    return *locations;
}

// Blocks left over from one test do not leak into the next: a reset forgets them (they are
// reported by the test that left them).
Host::ResetHook resetBlocks([] {
    // Forgets the blocks without freeing them: a handle kept across a reset is unknown afterwards,
    // and releasing it is recorded as misuse.
    Blocks().clear();
    Locations().clear();
});

} // namespace

// Bytes that nobody cleared: a pattern, so that a field the add-on forgets to set shows.
void Fill(char* bytes, size_t count, GSFlags flags) {
    std::memset(bytes, (flags & ALLOCATE_CLEAR) != 0 ? 0 : Host::UnclearedByte, count);
}

GSHandle BMAllocateHandle(GSSize nBytes, GSFlags flags, Int16) {
    if (Host::TakeFault("BMAllocateHandle") != NoError)
        return nullptr;
    return Host::NewHandle(nBytes, flags);
}

// A handle is a small cell pointing to the data, so the data can move in BMReallocHandle while the
// caller's handle stays the same.
GSHandle Host::NewHandle(GSSize nBytes, GSFlags flags) {
    if (nBytes < 0)
        return nullptr;
    // The spare byte gives even a request for 0 bytes real memory; the registry keeps the size
    // asked for.
    auto* data = static_cast<char*>(std::malloc(static_cast<size_t>(nBytes) + 1));
    Fill(data, static_cast<size_t>(nBytes) + 1, flags);
    auto* handle = static_cast<char**>(std::malloc(sizeof(char*)));
    *handle = data;
    Blocks()[handle] = {nBytes, true};
    return handle;
}

GSHandle BMReallocHandle(GSHandle handle, GSSize newSize, GSFlags flags, Int16) {
    // The lookup compares addresses without dereferencing, so it works for a released handle too.
    auto it = Blocks().find(handle);
    if (handle == nullptr || it == Blocks().end() || !it->second.isHandle || newSize < 0) {
        Host::RecordMisuse("BMReallocHandle of an unknown handle " + Describe(handle));
        return nullptr;
    }
    // Fails before realloc is called, so the old block and its size remain valid.
    if (Host::TakeFault("BMReallocHandle") != NoError)
        return nullptr;
    GSSize oldSize = it->second.size;
    auto* data = static_cast<char*>(std::realloc(*handle, static_cast<size_t>(newSize) + 1));
    // Growing from 4 to 10 fills 7 bytes from offset 4: the six new ones and the spare byte at the
    // end.
    if (newSize > oldSize)
        Fill(data + oldSize, static_cast<size_t>(newSize - oldSize) + 1, flags);
    *handle = data;
    it->second.size = newSize;
    return handle;
}

void BMKillHandle(GSHandle* handle) {
    if (handle == nullptr || *handle == nullptr)
        return;
    auto it = Blocks().find(*handle);
    if (it == Blocks().end() || !it->second.isHandle) {
        // The caller's variable is cleared on this path as well, so a repeated call with it
        // returns early.
        Host::RecordMisuse("BMKillHandle of an unknown or released handle " + Describe(*handle));
        *handle = nullptr;
        return;
    }
    Blocks().erase(it);
    // The data goes first, as its address is read from the cell freed next.
    std::free(**handle);
    std::free(*handle);
    *handle = nullptr;
}

GSSize BMGetHandleSize(GSConstHandle handle) {
    auto it = Blocks().find(handle);
    // A null handle is misuse here, while BMKillHandle accepts it silently.
    if (handle == nullptr || it == Blocks().end() || !it->second.isHandle) {
        Host::RecordMisuse("BMGetHandleSize of an unknown handle " + Describe(handle));
        return 0;
    }
    return it->second.size;
}

GSPtr BMAllocatePtr(GSSize nBytes, GSFlags flags, Int16) {
    if (nBytes < 0 || Host::TakeFault("BMAllocatePtr") != NoError)
        return nullptr;
    auto* data = static_cast<char*>(std::malloc(static_cast<size_t>(nBytes) + 1));
    Fill(data, static_cast<size_t>(nBytes) + 1, flags);
    // Here the key is the data's own address, as there is no cell in between.
    Blocks()[data] = {nBytes, false};
    return data;
}

void BMKillPtr(GSPtr* ptr) {
    if (ptr == nullptr || *ptr == nullptr)
        return;
    auto it = Blocks().find(*ptr);
    if (it == Blocks().end() || it->second.isHandle) {
        Host::RecordMisuse("BMKillPtr of an unknown or released pointer " + Describe(*ptr));
        *ptr = nullptr;
        return;
    }
    Blocks().erase(it);
    std::free(*ptr);
    *ptr = nullptr;
}

namespace Host {

std::vector<LiveBlock> LiveBlocks() {
    std::vector<LiveBlock> result;
    // A copy in address order, which later allocations do not change.
    for (const auto& [block, info] : Blocks())
        result.push_back({block, info.size, info.isHandle});
    return result;
}

IO::Location* HandOutLocation(const std::string& path) {
    auto* location = new IO::Location(path.c_str());
    // Registered but not owned: the caller deletes it, and its destructor calls ForgetLocation.
    Locations().insert(location);
    return location;
}

void ForgetLocation(const IO::Location* location) {
    // Called for every location destroyed: most were never handed out.
    if (!Locations().empty())
        Locations().erase(location);
}

std::vector<const IO::Location*> HandedOutLocations() {
    return {Locations().begin(), Locations().end()};
}

// Records no misuse, so a caller can test a handle before using it, as DisposeParameterList does.
bool IsLiveHandle(GSConstHandle handle) {
    auto it = Blocks().find(handle);
    return handle != nullptr && it != Blocks().end() && it->second.isHandle;
}

} // namespace Host
