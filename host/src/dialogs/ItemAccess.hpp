// What the item handles share: their record, found through the current World.
#pragma once

#include "host/src/dialogs/World.hpp"

namespace Host {
namespace Dialogs {

// nullptr when the item's panel was destroyed (calls then do nothing).
ItemRecord* LiveItem(const DG::ItemBase& item);
PanelRecord* LivePanel(const DG::ItemBase& item);
// Records a call a host would refuse.
void Misuse(const DG::ItemBase& item, const std::string& what);

} // namespace Dialogs
} // namespace Host
