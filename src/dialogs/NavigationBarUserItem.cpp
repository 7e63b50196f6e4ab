#include "src/dialogs/NavigationBarUserItem.hpp"

#include "src/db/DBEntity.hpp"
#include "src/dialogs/Drawing.hpp"
#include "zelkon/ac/dgx/Icons.hpp"

#include <cmath>
#include <memory>

namespace Corvane {
namespace dialogs {
namespace {

const Gfx::Color TextColor(45, 49, 62, 255);
constexpr int PlainStyle = 0;
constexpr int BoldStyle = 1;

} // namespace

template <typename T>
NavigationBarUserItem<T>::NavigationBarUserItem(const DG::Panel& panel, short itemId,
                                                zelkon::ApplicationContentCache& cache)
    : zelkon::ac::dgx::UserItemX<NavigationBarUserItem<T>, DG::UserItem>(panel, itemId, cache) {}

template <typename T> void NavigationBarUserItem<T>::InitSettings(const std::u16string& rootText) {
    SelectedIndex = -1;
    SeparatorText = GS::UniString(u">");
    RootText = rootText;
    FontSize = 18.0;
    StartX = 21.0;
    EntryGap = 9.0;
}

template <typename T> void NavigationBarUserItem<T>::AppendEntity(const T& entity) {
    Entities.push_back(entity);
    SelectedIndex = -1;
}

template <typename T> T NavigationBarUserItem<T>::GetLastEntity() const {
    return Entities.empty() ? T() : Entities.back();
}

template <typename T> void NavigationBarUserItem<T>::DeleteLastEntity() {
    if (!Entities.empty())
        Entities.pop_back();
    SelectedIndex = -1;
}

template <typename T> void NavigationBarUserItem<T>::DeleteAllEntities() {
    Entities.clear();
    SelectedIndex = -1;
}

template <typename T> T NavigationBarUserItem<T>::GetEntityAt(std::int64_t index) const {
    if (index < 0 || index >= static_cast<std::int64_t>(Entities.size()))
        return T();
    return Entities[static_cast<std::size_t>(index)];
}

template <typename T> double NavigationBarUserItem<T>::Baseline() const {
    const double height = Height();
    return (height - 1.1 * std::fabs(FontSize)) * -0.5 + height;
}

template <typename T> TE::Font NavigationBarUserItem<T>::PlainFont() const {
    return TE::Font(ArialFamily(), std::fabs(FontSize), PlainStyle);
}

template <typename T> std::int64_t NavigationBarUserItem<T>::GetEntityIndexAtPoint(short x, short y) {
    if (Entities.empty())
        return -1;
    const double height = Height();
    const double baseline = Baseline();
    if (!(height - baseline < y && y < baseline))
        return -1;
    InitTextEngine();
    const TE::Font font = PlainFont();
    const double separatorWidth = TextWidth(SeparatorText, font);
    const double rootWidth = TextWidth(HostText(RootText), font);
    if (StartX < x && x < StartX + rootWidth)
        return 0;
    if (Entities.size() == 1)
        return -1;
    double position = StartX + rootWidth + EntryGap;
    for (std::size_t k = 0; k + 1 < Entities.size(); ++k) {
        const double start = position + EntryGap + separatorWidth;
        const double width = TextWidth(HostText(Entities[k]->Name), font);
        if (start < x && x < start + width)
            return static_cast<std::int64_t>(k);
        position = start + width + EntryGap;
    }
    return -1;
}

template <typename T> void NavigationBarUserItem<T>::HandleClicked(const DG::ItemClickEvent& event) {
    const DG::Point offset = static_cast<const DG::UserItemClickEvent&>(event).GetMouseOffset();
    SelectedIndex =
        GetEntityIndexAtPoint(static_cast<short>(offset.GetX()), static_cast<short>(offset.GetY()));
    if (this->ClickHandler)
        this->ClickHandler();
}

template <typename T> void NavigationBarUserItem<T>::HandleUpdate(const DG::ItemUpdateEvent& event) {
    NewDisplay::UserItemUpdateNativeContext context(event);
    context.SetForeColor(TextColor);
    TE::Font font = PlainFont();
    InitTextEngine();
    const double baseline = Baseline();
    const double separatorWidth = TextWidth(SeparatorText, font);
    const GS::UniString root = HostText(RootText);
    context.DrawPlainText(root, font, StartX, baseline, 0);
    const double rootWidth = TextWidth(root, font);
    if (Entities.empty())
        return;
    double x = StartX + rootWidth + EntryGap;
    for (std::size_t i = 0; i < Entities.size(); ++i) {
        font.SetStyle(PlainStyle);
        context.DrawPlainText(SeparatorText, font, x, baseline, 0);
        x += separatorWidth + EntryGap;
        if (i + 1 == Entities.size())
            font.SetStyle(BoldStyle);
        const GS::UniString name = HostText(Entities[i]->Name);
        context.DrawPlainText(name, font, x, baseline, 0);
        x += TextWidth(name, font) + EntryGap;
    }
}

template class NavigationBarUserItem<std::shared_ptr<BoxableEntity>>;

void FooterUserItem::HandleUpdate(const DG::ItemUpdateEvent& event) {
    NewDisplay::UserItemUpdateNativeContext context(event);
    const auto picture =
        GetContentCache().Find<zelkon::ac::dgx::ContentIcon>("footer_bar.png", zelkon::AnyKey());
    if (!picture || picture->NativeImage().GetHeight() == 0)
        return;
    context.DrawImage(picture->NativeImage(), 1.0, 1.0, 0, 0, 0, true, 1.0, 1, nullptr);
}

} // namespace dialogs
} // namespace Corvane
