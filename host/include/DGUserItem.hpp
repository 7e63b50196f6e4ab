// User items: blank rectangles the add-on draws itself in its update events.
#pragma once

#include "DGItem.hpp"
#include "Gfx.hpp"

namespace DG {

class UserItem : public Item {
public:
    UserItem(const Panel& panel, short itemId);

    // The colour the item is cleared with before each update.
    void SetBackground(const Gfx::Color& color);
    Gfx::Color GetBackground() const;

    using Item::Redraw;
    // Marks the item for its next update; the flags ask the real host to erase and to draw at once.
    void Redraw(bool erase, bool immediately);
    // Asks the host to request the tooltip anew.
    void UpdateToolTip();
};

} // namespace DG
