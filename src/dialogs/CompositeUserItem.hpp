// The preview of a layer build-up: one band per layer, as high as its share of the thickness,
// hatched with the layer's fill pattern in its pen colours, with a swatch of its surface colour
// beside it and a marker at the selected band. A click selects the band under the pointer.
#pragma once

#include "zelkon/ac/dgx/UserItems.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace Corvane {
namespace dialogs {

class CompositeUserItem final : public zelkon::ac::dgx::UserItemX<CompositeUserItem, DG::UserItem> {
public:
    struct Component {
        // 8 rows of 8 bits: a set bit in the foreground colour, a clear one in the background.
        std::array<std::uint8_t, 8> Pattern{};
        std::array<double, 3> ForegroundColor{}; // r, g, b from 0 to 1
        std::array<double, 3> BackgroundColor{};
        std::array<double, 3> SurfaceColor{};
        double Thickness = 0; // millimetres
    };

    CompositeUserItem(const DG::Panel& panel, short itemId, zelkon::ApplicationContentCache& cache);

    // Every change redraws; an index out of range changes nothing.
    void AppendComponent(Component& component);
    void InsertComponent(Component& component, unsigned index);
    void EraseIndex(unsigned index);
    void SelectIndex(long index);
    void ClearComponents();
    void ChangeComponent(unsigned index, Component& component);

    // Pixels per millimetre: every band gets at least 2 pixels and one of separation. A build-up
    // without thickness gives 0, so each band is 2 pixels high.
    double GetPixelRatio() const;

    void HandleClicked(const DG::ItemClickEvent& event) override;
    void HandleUpdate(const DG::ItemUpdateEvent& event) override;

    std::vector<Component> Components;
    std::int64_t SelectedIndex = -1;

private:
    // The height of a band in pixels.
    std::uint16_t BandHeight(const Component& component, double ratio) const;
    void Redraw() { GetItem().Redraw(true, false); }
};

} // namespace dialogs
} // namespace Corvane
