// Sending events to the observers of an item or panel.
#pragma once

#include "host/src/dialogs/World.hpp"

#include <algorithm>

namespace Host {
namespace Dialogs {

// Calls fn(observer, handle) for every observer of kind O attached to the item, in the order of
// attaching; one detached by an earlier observer is skipped.
template <typename O, typename Fn> void ForEachObserver(ItemRecord& item, Fn fn) {
    std::vector<ItemAttachment> attached = item.observers;
    for (const ItemAttachment& entry : attached) {
        bool still = std::any_of(item.observers.begin(), item.observers.end(), [&](const ItemAttachment& a) {
            return a.observer == entry.observer && a.handle == entry.handle;
        });
        if (!still)
            continue;
        if (O* observer = dynamic_cast<O*>(entry.observer))
            fn(*observer, entry.handle);
    }
}

template <typename Fn> void ForEachPanelObserver(PanelRecord& panel, Fn fn) {
    std::vector<DG::PanelObserver*> attached = panel.observers;
    for (DG::PanelObserver* observer : attached)
        if (std::find(panel.observers.begin(), panel.observers.end(), observer) != panel.observers.end())
            fn(*observer);
}

// "base SpecClicked 32700/3" for the base method of an observer.
void JournalBase(const char* method, const DG::Item* source);
void JournalBase(const char* method, const DG::Panel* source);

} // namespace Dialogs
} // namespace Host
