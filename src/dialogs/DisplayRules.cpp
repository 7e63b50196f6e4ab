/*
 * Turns catalogue entities into the texts and icons of list rows, pop-ups and tiles. The pictures
 * come from FindPicture and the layer type icons from LayerTypeIconOf, so lists and pop-ups treat
 * a type alike. The row functions return references to static vectors that the next call of the
 * same function overwrites, so a caller must use or copy one row's result before asking for the
 * next.
 */
#include "src/dialogs/DisplayRules.hpp"

#include "src/StringLists.hpp"
#include "src/dialogs/DialogIds.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/importers/Converters.hpp"
#include "zelkon/platform/Addon.hpp"

#include <locale>

namespace zelkon {
namespace ac {
namespace dgx {
namespace {

constexpr short LayerRowIcon = -2; // host icon of the list's first column

// The classic locale keeps the decimal point the same whatever the user's regional settings are.
std::u16string SixDigits(double value) {
    return converters::TransitiveConverter<double, std::string, std::u16string>()(value,
                                                                                  std::locale::classic());
}

std::shared_ptr<IIconOwner> LayerTypeIconOf(Corvane::Layer_Type type) {
    const auto value = static_cast<short>(type);
    // The type's number is added to the first icon's resource number, so 1 gives 32507 + 1 =
    // 32508. Without this check an unknown type would ask for a resource outside the layer icons.
    if (value < 0 || value > static_cast<short>(Corvane::Layer_Type::other))
        throw ZelkonException("Unknown layer type!");
    return std::make_shared<ResourceIcon>(static_cast<short>(Corvane::DialogIds::FirstLayerTypeIcon + value));
}

} // namespace

std::shared_ptr<ContentIcon> FindPicture(const std::u16string& fileName, const BoxSize& size,
                                         ApplicationContentCache& cache) {
    // An entity without a picture is not looked up; the cache refuses names that would leave
    // its Pictures folder.
    if (fileName.empty())
        return nullptr;
    // The result may be null, so a caller has to cope with an entity that has no picture.
    return cache.Find<ContentIcon>(S(fileName), size);
}

std::u16string EntityBinding<std::shared_ptr<Corvane::FeluletiEllenallas>>::GetText(
    const std::shared_ptr<Corvane::FeluletiEllenallas>& set, ApplicationContentCache&) const {
    // Fetched once and used for both resistances; the set itself must not be null.
    const std::u16string unit = Corvane::LocalizedUText(Corvane::ManagerText::ResistanceUnit);
    return set->Name + u" (Rsi=" + SixDigits(set->Rsi) + u" " + unit + u"; Rse=" + SixDigits(set->Rse) +
           u" " + unit + u")";
}

std::u16string EntityBinding<Corvane::Fill_Direction>::GetText(const Corvane::Fill_Direction& direction,
                                                               ApplicationContentCache&) const {
    switch (direction) {
    case Corvane::Fill_Direction::elementorigin:
        return Corvane::LocalizedUText(Corvane::ManagerText::ElementOrigin);
    case Corvane::Fill_Direction::fittoskin:
        return Corvane::LocalizedUText(Corvane::ManagerText::FitToSkin);
    // Any direction other than the two above reads as the project origin, so an unexpected value
    // does not throw here, unlike an unknown layer type.
    default:
        return Corvane::LocalizedUText(Corvane::ManagerText::ProjectOrigin);
    }
}

std::shared_ptr<IIconOwner> EntityBinding<Corvane::Layer_Type>::GetIcon(const Corvane::Layer_Type& type,
                                                                        const BoxSize&,
                                                                        ApplicationContentCache&) const {
    return LayerTypeIconOf(type);
}

std::shared_ptr<IIconOwner>
EntityBinding<std::shared_ptr<Corvane::Product>>::GetIcon(const std::shared_ptr<Corvane::Product>& product,
                                                          const BoxSize& size,
                                                          ApplicationContentCache& cache) const {
    // Reading through the base class selects the Image field of BoxableEntity, the same one that
    // the tiles use for their first icon, even if Product should declare a field of that name.
    const Corvane::BoxableEntity& entity = *product;
    return FindPicture(entity.Image, size, cache);
}

std::u16string EntityBinding<std::shared_ptr<Corvane::Download>>::GetDescription(
    const std::shared_ptr<Corvane::Download>& download, ApplicationContentCache&) const {
    const std::u16string& url = download->URL;
    const std::size_t dot = url.rfind(u'.');
    // An address ending in "detail.v2.pdf" with the size "3 MB" gives "pdf, 3 MB". When the dot is
    // the last character the extension is empty, since substr accepts a start equal to the length.
    const std::u16string extension = dot == std::u16string::npos ? url : url.substr(dot + 1);
    return extension + u", " + download->Size;
}

std::vector<std::u16string>&
CompositeEntityBinding<std::shared_ptr<Corvane::Template::TLayer>, 5>::GetComponentTexts(
    const std::shared_ptr<Corvane::Template::TLayer>& layer) const {
    static std::vector<std::u16string> texts;
    // The vector outlives the call, so without clearing it each row would add five more texts to
    // those of the rows before.
    texts.clear();
    // The empty first and last texts hold the places of the two icon columns; the five entries
    // must stay in the order of the list's columns.
    texts.emplace_back();
    texts.push_back(layer->Name);
    texts.push_back(SixDigits(layer->Thickness) + u" mm");
    texts.push_back(layer->VegsoLambda_Ustr() + u"   ");
    texts.emplace_back();
    return texts;
}

std::vector<std::shared_ptr<IIconOwner>>&
CompositeEntityBinding<std::shared_ptr<Corvane::Template::TLayer>, 5>::GetComponentIcons(
    const std::shared_ptr<Corvane::Template::TLayer>& layer, const BoxSize&, ApplicationContentCache&) const {
    // Entries 1 to 3 are not assigned here and start as null pointers, so the text columns carry
    // no icon.
    static std::vector<std::shared_ptr<IIconOwner>> icons(5);
    icons[0] = std::make_shared<SystemIcon>(LayerRowIcon);
    // If this throws, the last entry still holds the icon of an earlier row, so the vector must
    // not be used after a failure.
    icons[4] = LayerTypeIconOf(layer->LayerType);
    return icons;
}

std::vector<std::u16string>& CompositeEntityBinding<std::shared_ptr<Corvane::Product>, 1>::GetComponentTexts(
    const std::shared_ptr<Corvane::Product>& product) const {
    // Created with its one entry, which each call overwrites, so no clearing is needed.
    static std::vector<std::u16string> texts(1);
    texts[0] = product->Name;
    return texts;
}

std::vector<std::shared_ptr<IIconOwner>>&
CompositeEntityBinding<std::shared_ptr<Corvane::Product>, 1>::GetComponentIcons(
    const std::shared_ptr<Corvane::Product>&, const BoxSize&, ApplicationContentCache&) const {
    // One null pointer, so that the vector has an entry for the list's single column while showing
    // no icon.
    static std::vector<std::shared_ptr<IIconOwner>> icons(1);
    return icons;
}

} // namespace dgx
} // namespace ac
} // namespace zelkon
