// PNG pictures of dialogs, for people: the client area, every visible item by kind and each user
// item's last drawing clipped to its rectangle.
#pragma once

#include <string>

namespace Host {
namespace Dialogs {

class World;
struct PanelRecord;

bool RenderPanelToPng(World& world, const PanelRecord& panel, const std::string& file, std::string* error);

} // namespace Dialogs
} // namespace Host
