// Relocatable memory blocks. Every handle is tracked by the host: releasing an unknown or
// already released handle is recorded as a fault, and tests can ask for handles left allocated.
#pragma once

#include "GSTypes.hpp"

#include <cstring>

constexpr GSFlags ALLOCATE_CLEAR = 2;

// Allocates a block of nBytes: zero-filled with ALLOCATE_CLEAR, otherwise filled with the
// host's non-zero pattern. nullptr when the memory runs out.
GSHandle BMAllocateHandle(GSSize nBytes, GSFlags flags, Int16 actionCode);
// Resizes the block; the handle stays the same, new bytes are zero with ALLOCATE_CLEAR and
// the pattern otherwise. Returns the handle, or nullptr when the handle is unknown or the memory
// runs out (the block is then unchanged).
GSHandle BMReallocHandle(GSHandle handle, GSSize newSize, GSFlags flags, Int16 actionCode);
// Releases the block and sets *handle to nullptr. A null handle is ignored.
void BMKillHandle(GSHandle* handle);
GSSize BMGetHandleSize(GSConstHandle handle);

// Clears nBytes at ptr: how add-ons zero a host record before they fill it.
inline void BNZeroMemory(void* ptr, GSSize nBytes) {
    std::memset(ptr, 0, static_cast<std::size_t>(nBytes));
}

GSPtr BMAllocatePtr(GSSize nBytes, GSFlags flags, Int16 actionCode);
void BMKillPtr(GSPtr* ptr);

// Typed convenience forms, as the host's add-on code writes them.
template <typename T> inline T** BMhAllocClear(GSSize nBytes) {
    return reinterpret_cast<T**>(BMAllocateHandle(nBytes, ALLOCATE_CLEAR, 0));
}
template <typename T> inline void BMhKill(T*** handle) {
    GSHandle h = reinterpret_cast<GSHandle>(*handle);
    BMKillHandle(&h);
    *handle = nullptr;
}
