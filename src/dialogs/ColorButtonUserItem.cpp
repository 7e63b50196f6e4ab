/*
 * Paints the whole button on each update event from its public fields: first the fill, then the
 * frame over its edge, then the caption on top.
 */
#include "src/dialogs/ColorButtonUserItem.hpp"

#include "src/dialogs/Drawing.hpp"

#include <cmath>

namespace Corvane {
namespace dialogs {

ColorButtonUserItem::ColorButtonUserItem(const DG::Panel& panel, short itemId,
                                         zelkon::ApplicationContentCache& cache)
    : UserItemX(panel, itemId, cache), TextColor(0, 0, 0, 255), FillColor(0, 0, 0, 255),
      FrameColor(0, 0, 0, 255) {}

void ColorButtonUserItem::HandleUpdate(const DG::ItemUpdateEvent& event) {
    NewDisplay::UserItemUpdateNativeContext context(event);
    const auto width = static_cast<float>(GetItem().GetWidth());
    const auto height = static_cast<float>(GetItem().GetHeight());
    context.FillRect(0, 0, width, height, FillColor.GetRed(), FillColor.GetGreen(), FillColor.GetBlue(), 255);
    context.SetLineWidth(1);
    context.SetForeColor(FrameColor);
    context.FrameRect(0, 0, width, height);
    const TE::Font font(ArialFamily(), std::fabs(FontSize), 0);
    context.SetForeColor(TextColor);
    // The caption gets one line of 1.2 times the font size, centred vertically: size 10 in a
    // button 30 high gives a line of 12 with (30 - 12) / 2 = 9 above it.
    const double lineHeight = 1.2 * FontSize;
    context.DrawPlainMLText(HostText(Caption), font, (height - lineHeight) / 2, 0, width, lineHeight, 1);
}

} // namespace dialogs
} // namespace Corvane
