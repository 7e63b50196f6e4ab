#include "src/dialogs/PictureAndDescriptionUserItem.hpp"

#include "src/dialogs/DisplayRules.hpp"
#include "src/dialogs/Drawing.hpp"

#include <algorithm>
#include <memory>

namespace Corvane {
namespace dialogs {

template <typename T>
PictureAndDescriptionUserItem<T>::PictureAndDescriptionUserItem(const DG::Panel& panel, short itemId,
                                                                zelkon::ApplicationContentCache& cache)
    : zelkon::ac::dgx::UserItemX<PictureAndDescriptionUserItem<T>, DG::UserItem>(panel, itemId, cache) {}

template <typename T> void PictureAndDescriptionUserItem<T>::SetEntity(T product) {
    Description = HostText(product->Description);
    const auto icon =
        zelkon::ac::dgx::EntityBinding<T>().GetIcon(product, std::nullopt, this->GetContentCache());
    const auto picture = std::dynamic_pointer_cast<zelkon::ac::dgx::IconData>(icon);
    Picture = picture ? picture->NativeImage() : NewDisplay::NativeImage();
    Entity = std::move(product);
}

template <typename T> void PictureAndDescriptionUserItem<T>::HandleUpdate(const DG::ItemUpdateEvent& event) {
    NewDisplay::UserItemUpdateNativeContext context(event);
    const auto width = static_cast<double>(this->GetItem().GetWidth());
    const auto height = static_cast<double>(this->GetItem().GetHeight());
    const TE::Font font(ArialFamily(), 13, 0);
    context.SetForeColor(Gfx::Color(84, 84, 84, 255));
    const auto w = static_cast<double>(Picture.GetWidth());
    const auto h = static_cast<double>(Picture.GetHeight());
    if (w != 0 && h != 0) {
        // A small picture is enlarged too.
        const double scale = std::min(260 / w, (height - 20) / h);
        context.DrawImage(Picture, scale, scale, 0, 10, 10, true, 1.0, 1, nullptr);
    }
    context.DrawPlainMLText(Description, font, 10, 280, width - 290, height - 20, 0);
}

template class PictureAndDescriptionUserItem<std::shared_ptr<Product>>;

} // namespace dialogs
} // namespace Corvane
