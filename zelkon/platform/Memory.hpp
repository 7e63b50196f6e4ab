// Handing memory back to the system.
#pragma once

namespace zelkon::platform {

// Gives the whole pages between `from` and `to` back to the system: they read as zeros when next
// touched. The caller owns the range and no longer needs its bytes; pages only partly inside are
// kept. Does nothing where the system has no such call.
void DiscardPages(const void* from, const void* to);

} // namespace zelkon::platform
