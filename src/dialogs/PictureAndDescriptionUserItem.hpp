// The chosen product's picture with its description beside it (the product information tab).
#pragma once

#include "zelkon/ac/dgx/UserItems.hpp"

namespace Corvane {
namespace dialogs {

// T is a shared pointer to a product.
template <typename T>
class PictureAndDescriptionUserItem
    : public zelkon::ac::dgx::UserItemX<PictureAndDescriptionUserItem<T>, DG::UserItem> {
public:
    PictureAndDescriptionUserItem(const DG::Panel& panel, short itemId,
                                  zelkon::ApplicationContentCache& cache);

    // The product's description and its picture at natural size (shared with the content cache);
    // does not redraw.
    void SetEntity(T product);

    void HandleUpdate(const DG::ItemUpdateEvent& event) override;

    NewDisplay::NativeImage Picture;
    GS::UniString Description;
    T Entity;
};

} // namespace dialogs
} // namespace Corvane
