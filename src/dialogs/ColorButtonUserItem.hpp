// A filled, framed button with a centred caption (Place, Create and the editor's layer buttons).
#pragma once

#include "zelkon/ac/dgx/UserItems.hpp"

#include <string>

namespace Corvane {
namespace dialogs {

class ColorButtonUserItem : public zelkon::ac::dgx::UserItemX<ColorButtonUserItem, DG::UserItem> {
public:
    ColorButtonUserItem(const DG::Panel& panel, short itemId, zelkon::ApplicationContentCache& cache);

    void HandleUpdate(const DG::ItemUpdateEvent& event) override;

    // The owner writes these and redraws.
    double FontSize = 0;
    std::u16string Caption;
    Gfx::Color TextColor;
    Gfx::Color FillColor; // drawn opaque whatever its alpha
    Gfx::Color FrameColor;
};

} // namespace dialogs
} // namespace Corvane
