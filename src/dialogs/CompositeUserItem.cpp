/*
 * Keeps a list of bands with one selected index, draws the bands from top to bottom and turns a
 * click back into an index. Drawing and hit testing both walk the list with heights from
 * GetPixelRatio and BandHeight, so a change to the vertical layout must be made in both. Inserting
 * and erasing move SelectedIndex along so that it stays on the same band.
 */
#include "src/dialogs/CompositeUserItem.hpp"

#include <algorithm>
#include <cmath>

namespace Corvane {
namespace dialogs {
namespace {

// A colour component from 0 to 1 as a byte: truncated, its low eight bits kept.
unsigned char Byte(double component) {
    // Going through int keeps values above 1 defined, which a direct conversion to a byte would
    // not: 0.5 gives 127, and 2.0 gives 510, whose low byte is 254.
    return static_cast<unsigned char>(static_cast<int>(component * 255));
}

Gfx::Color ColorOf(const std::array<double, 3>& rgb) {
    return Gfx::Color(Byte(rgb[0]), Byte(rgb[1]), Byte(rgb[2]), 255);
}

Gfx::Pattern PatternOf(const std::array<std::uint8_t, 8>& bits) {
    Gfx::Pattern pattern;
    for (std::size_t row = 0; row < bits.size(); ++row)
        pattern.rows[row] = bits[row];
    return pattern;
}

} // namespace

CompositeUserItem::CompositeUserItem(const DG::Panel& panel, short itemId,
                                     zelkon::ApplicationContentCache& cache)
    : UserItemX(panel, itemId, cache) {}

void CompositeUserItem::AppendComponent(Component& component) {
    Components.push_back(component);
    Redraw();
}

void CompositeUserItem::InsertComponent(Component& component, unsigned index) {
    // An index equal to the size is accepted and appends.
    if (index > Components.size())
        return;
    Components.insert(Components.begin() + index, component);
    // With band 2 selected, an insertion at 0, 1 or 2 moves the selection to 3. No selection (-1)
    // is below every index and stays.
    if (SelectedIndex >= static_cast<std::int64_t>(index))
        ++SelectedIndex;
    Redraw();
}

void CompositeUserItem::EraseIndex(unsigned index) {
    if (index >= Components.size())
        return;
    Components.erase(Components.begin() + index);
    // Erasing the selected band clears the selection; erasing one above it moves the index down by
    // one, so the same band stays marked.
    if (SelectedIndex == static_cast<std::int64_t>(index))
        SelectedIndex = -1;
    else if (SelectedIndex > static_cast<std::int64_t>(index))
        --SelectedIndex;
    Redraw();
}

void CompositeUserItem::SelectIndex(long index) {
    // Any negative index clears the selection, whereas one past the end leaves the current
    // selection in place.
    if (index < 0)
        SelectedIndex = -1;
    else if (static_cast<std::size_t>(index) < Components.size())
        SelectedIndex = index;
    else
        return;
    Redraw();
}

void CompositeUserItem::ClearComponents() {
    Components.clear();
    SelectedIndex = -1;
    Redraw();
}

void CompositeUserItem::ChangeComponent(unsigned index, Component& component) {
    if (index >= Components.size())
        return;
    Components[index] = component;
    Redraw();
}

double CompositeUserItem::GetPixelRatio() const {
    double total = 0;
    std::size_t thin = 0;
    for (const Component& component : Components) {
        total += component.Thickness;
        if (component.Thickness < 3)
            ++thin;
    }
    // Written as a negation so that a total that is not a number also ends here, before the
    // division.
    if (!(total > 0))
        return 0;
    // Takes off one separating line per band, one closing line and one extra pixel per layer under
    // 3 mm. For layers of 2, 50 and 150 mm in a height of 100, that leaves 100 - (3 + 1 + 1) = 95,
    // and the ratio is 95 / 202, about 0.47.
    const float free =
        static_cast<float>(GetItem().GetHeight()) - static_cast<float>(Components.size() + thin + 1);
    return static_cast<double>(free) / total;
}

std::uint16_t CompositeUserItem::BandHeight(const Component& component, double ratio) const {
    // At that ratio of 0.47 the three layers become 2, 23 and 70 pixels. When the list is too long
    // for the item the ratio turns negative, and the lower bound still gives a layer of positive
    // thickness 2 pixels.
    return static_cast<std::uint16_t>(std::trunc(std::max(2.0, component.Thickness * ratio)));
}

void CompositeUserItem::HandleClicked(const DG::ItemClickEvent& event) {
    const double y = static_cast<const DG::UserItemClickEvent&>(event).GetMouseOffset().GetY();
    const double ratio = GetPixelRatio();
    std::int64_t hit = -1;
    // Starts below the first frame line and advances by height + 1, the same steps as t in
    // HandleUpdate.
    double top = 1;
    for (std::size_t i = 0; i < Components.size(); ++i) {
        const std::uint16_t height = BandHeight(Components[i], ratio);
        // Both ends count, so the separating line belongs to the band above it: with a height of
        // 10 the first band takes 1 to 11 and the next starts at 12.
        if (top <= y && y <= top + height) {
            hit = static_cast<std::int64_t>(i);
            break;
        }
        top += height + 1;
    }
    // A click outside the bands leaves hit at -1 and so clears the selection. The handler below
    // runs after this update, even when the selection did not change.
    if (hit != SelectedIndex) {
        SelectedIndex = hit;
        Redraw();
    }
    if (ClickHandler)
        ClickHandler();
}

void CompositeUserItem::HandleUpdate(const DG::ItemUpdateEvent& event) {
    if (Components.empty())
        return;
    NewDisplay::UserItemUpdateNativeContext context(event);
    const Gfx::Color frameColor(99, 99, 99, 255);
    const auto width = static_cast<int>(GetItem().GetWidth());
    // Two equal columns to the right of the marker's strip: a width of 217 gives half = 100, with
    // the hatch framed from 11 to 113 and the swatch from 114 to 216.
    const int half = (width - 17) / 2;
    const double ratio = GetPixelRatio();
    context.SetForeColor(frameColor);
    context.SetLineWidth(1);
    std::uint16_t y = 0;
    for (std::size_t i = 0; i < Components.size(); ++i) {
        const Component& band = Components[i];
        const std::uint16_t d = BandHeight(band, ratio);
        // Set again for each band, because the previous pass left its hatch colour as the
        // foreground.
        context.SetForeColor(frameColor);
        // The frame ends at y + d + 2 while the next one starts at y + d + 1, so neighbouring
        // frames overlap by one pixel.
        context.FrameRect(11, y, half + 13, y + d + 2);
        context.FrameRect(half + 14, y, 2 * half + 16, y + d + 2);
        const std::uint16_t t = static_cast<std::uint16_t>(y + 1);
        if (static_cast<std::int64_t>(i) == SelectedIndex) {
            context.FillRect(9, t, 11, t + d, 0, 0, 0, 255);
            const int middle = t + d / 2;
            context.MoveTo(0, middle);
            context.LineTo(5, middle);
            // The arrowhead needs a solid pattern, otherwise it would be filled with the hatch of
            // the band before. The band's own pattern must therefore be set after the marker.
            context.SetFillPattern(PatternOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
            context.BeginPolygon();
            context.MoveTo(5, std::max(middle - 4, 0));
            context.LineTo(5, middle + 4);
            context.LineTo(9, middle);
            context.EndPolygon();
        }
        context.SetForeColor(ColorOf(band.ForegroundColor));
        context.SetBackColor(ColorOf(band.BackgroundColor));
        context.SetFillPattern(PatternOf(band.Pattern));
        context.BeginPolygon();
        context.MoveTo(12, t);
        context.LineTo(half + 12, t);
        context.LineTo(half + 12, t + d);
        context.LineTo(12, t + d);
        context.EndPolygon();
        const Gfx::Color surface = ColorOf(band.SurfaceColor);
        context.FillRect(half + 15, t, 2 * half + 15, t + d, surface.GetRed(), surface.GetGreen(),
                         surface.GetBlue(), 255);
        y = static_cast<std::uint16_t>(t + d);
    }
}

} // namespace dialogs
} // namespace Corvane
