#include "host/src/GuidGenerator.hpp"
#include "host/src/HostState.hpp"

namespace Host {
namespace {

UInt32 counter = 0;
ResetHook resetCounter([] { counter = 0; });

} // namespace

API_Guid NewGuid() {
    ++counter;
    // Bytes 0x10*i + n (mod 256) differ for every i as long as n < 16 changes the low nibble
    // only; the high nibble carries the position, the running number spreads over the rest.
    std::array<UInt8, 16> bytes{};
    for (int i = 0; i < 16; ++i)
        bytes[i] = static_cast<UInt8>((i << 4) | ((counter + i) & 0x0F));
    // The counter's higher bits go into the last bytes' low nibbles so ids stay unique.
    UInt32 high = counter >> 4;
    for (int i = 15; i >= 8 && high != 0; --i, high >>= 4)
        bytes[i] = static_cast<UInt8>((i << 4) | ((bytes[i] + (high & 0x0F)) & 0x0F));
    return GSGuid2APIGuid(GS::Guid(bytes));
}

} // namespace Host
