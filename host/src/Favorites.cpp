/*
 * Keeps the project's favourites in one list in memory and serves the ACAPI_Favorite functions
 * from it. HOST_VERSION selects the signatures: from 23 on a favourite travels as one
 * API_Favorite, before that as separate parameters. Creation turns the API types into a
 * FavoriteRecord, runs CheckNew and appends the record. Creation, change and deletion all identify
 * a favourite by name alone, so a name is unique across all tools and folders.
 */
#include "host/src/Favorites.hpp"
#include "APIErrors.h"
#include "API_Favorites.h"
#include "host/src/Elements.hpp"
#include "host/src/HostState.hpp"

namespace Host {
namespace {

// Held in creation order, which is also the order ACAPI_Favorite_GetNum reports. The hook empties
// the list, so pointers into it do not outlive a reset.
std::vector<FavoriteRecord> favorites;
ResetHook resetFavorites([] { favorites.clear(); });

} // namespace

std::vector<FavoriteRecord>& Favorites() {
    return favorites;
}

// Compares the UTF-16 units exactly, so names that differ only in case are different favourites.
// The result points into the vector: adding or erasing a favourite can leave it dangling, so use
// it before the list changes.
FavoriteRecord* FindFavorite(const std::u16string& name) {
    for (auto& favorite : favorites)
        if (favorite.name == name)
            return &favorite;
    return nullptr;
}

} // namespace Host

namespace {

using Host::FavoriteRecord;

// The palette's own top folder, at the start of every path the host reports.
const GS::UniString TopFolder("Favorites");

// The characters are copied into the returned string before the temporary made by ToCStr is
// destroyed.
std::string Detail(const GS::UniString& name) {
    return name.ToCStr().Get();
}

#if HOST_VERSION >= 20
// A null folder gives an empty path, which stands for a favourite directly under the top folder.
// The names are stored as passed, without adding TopFolder.
std::vector<std::u16string> FolderOf(const API_FavoriteFolderHierarchy* folder) {
    std::vector<std::u16string> result;
    if (folder != nullptr)
        for (const auto& name : *folder)
            result.push_back(name.Units());
    return result;
}

// Values are converted with FromAPI, so the record holds the host's own form of them. Null gives
// an empty list, the same as an empty array.
std::vector<Host::FavoriteProperty> PropertiesOf(const GS::Array<API_Property>* properties) {
    std::vector<Host::FavoriteProperty> result;
    if (properties != nullptr)
        for (const auto& property : *properties)
            result.push_back({property.definition.guid, property.isDefault, Host::FromAPI(property.value)});
    return result;
}
#endif

#if HOST_VERSION >= 21
Host::Classifications ClassificationsOf(const GS::Array<GS::Pair<API_Guid, API_Guid>>* pairs) {
    Host::Classifications result;
    if (pairs != nullptr)
        for (const auto& pair : *pairs)
            result.emplace_back(pair.first, pair.second);
    return result;
}
#endif

// What every create and change checks before the favourite is stored.
GSErrCode CheckNew(const API_Element& element, const GS::UniString& name, GSErrCode nameInUse) {
    // The order decides which error a caller sees when several apply: with changes refused, an
    // empty name still gives APIERR_REFUSEDCMD.
    if (!Host::ChangesAllowed())
        return APIERR_REFUSEDCMD;
    if (name.IsEmpty())
        return APIERR_BADNAME;
    if (!Host::IsKnownVariation(element.header.typeID, element.header.variationID))
        return APIERR_BADELEMENTTYPE;
    // The search ignores the element type, so a wall favourite blocks the same name for a window.
    // The caller supplies the error code because it differs between versions.
    if (Host::FindFavorite(name.Units()) != nullptr)
        return nameInUse;
    return NoError;
}

} // namespace

#if HOST_VERSION >= 23

// Counts the favourites of exactly one type and variation. Each of the three outputs may be null,
// and a caller wanting only the number passes null for both arrays. When both arrays are given,
// entry i of one belongs to entry i of the other.
GSErrCode ACAPI_Favorite_GetNum(API_ElemTypeID typeID, API_ElemVariationID variationID, Int32* count,
                                GS::Array<API_FavoriteFolderHierarchy>* folders,
                                GS::Array<GS::UniString>* names) {
    if (auto err =
            Host::Enter("ACAPI_Favorite_GetNum", std::to_string(typeID) + "/" + std::to_string(variationID)))
        return err;
    if (!Host::IsKnownVariation(typeID, variationID))
        return APIERR_BADELEMENTTYPE;
    Int32 found = 0;
    // Old contents are dropped only once the type is accepted, so a call that fails leaves the
    // caller's arrays as they were.
    if (folders != nullptr)
        folders->Clear();
    if (names != nullptr)
        names->Clear();
    for (const auto& favorite : Host::Favorites()) {
        if (favorite.element.header.typeID != typeID || favorite.element.header.variationID != variationID)
            continue;
        ++found;
        if (folders != nullptr) {
            // A stored folder {"A", "B"} is reported as {"Favorites", "A", "B"}, and an empty one
            // as {"Favorites"}.
            API_FavoriteFolderHierarchy path{TopFolder};
            for (const auto& folder : favorite.folder)
                path.Push(GS::UniString(folder));
            folders->Push(path);
        }
        if (names != nullptr)
            names->Push(GS::UniString(favorite.name));
    }
    if (count != nullptr)
        *count = found;
    return NoError;
}

namespace {

// An optional part without a value leaves its member empty. For a creation that means no folder,
// properties or classifications; for an unmasked change it means the stored ones are dropped.
FavoriteRecord RecordOf(const API_Favorite& favorite) {
    FavoriteRecord record;
    record.name = favorite.name.Units();
    if (favorite.folder.HasValue())
        record.folder = FolderOf(&favorite.folder.Get());
    record.element = favorite.element;
    if (favorite.properties.HasValue())
        record.properties = PropertiesOf(&favorite.properties.Get());
    if (favorite.classifications.HasValue())
        record.classifications = ClassificationsOf(&favorite.classifications.Get());
    return record;
}

} // namespace

GSErrCode ACAPI_Favorite_Create(const API_Favorite& favorite) {
    if (auto err = Host::Enter("ACAPI_Favorite_Create", Detail(favorite.name)))
        return err;
    if (auto err = CheckNew(favorite.element, favorite.name, APIERR_NAMEALREADYUSED))
        return err;
    Host::Favorites().push_back(RecordOf(favorite));
    return NoError;
}

// Finds the favourite by the name in the parameter, so a change cannot rename it and names stay
// unique. With a mask it alters single fields of the stored element; without one it replaces the
// whole record.
GSErrCode ACAPI_Favorite_Change(API_Favorite* favorite, const API_Element* mask, UInt64) {
    // Comes before Enter because the name passed to Enter is read through this pointer.
    if (favorite == nullptr)
        return APIERR_BADPARS;
    if (auto err = Host::Enter("ACAPI_Favorite_Change", Detail(favorite->name)))
        return err;
    if (!Host::ChangesAllowed())
        return APIERR_REFUSEDCMD;
    FavoriteRecord* stored = Host::FindFavorite(favorite->name.Units());
    if (stored == nullptr)
        return APIERR_BADNAME;
    // Only the marked fields are copied, laid out by the stored element's type. Folder, properties
    // and classifications keep their values.
    if (mask != nullptr) {
        Host::CopyMaskedFields(stored->element.header.typeID, favorite->element, *mask, &stored->element);
        return NoError;
    }
    // Full replacement may bring another element type than the stored one, so the new type is
    // checked before anything is overwritten.
    if (!Host::IsKnownVariation(favorite->element.header.typeID, favorite->element.header.variationID))
        return APIERR_BADELEMENTTYPE;
    *stored = RecordOf(*favorite);
    return NoError;
}

#else

namespace {

#if HOST_VERSION == 19
// Version 19 reports a taken name with a code of its own; the other versions built here share the
// code used from 23 on.
constexpr GSErrCode NameInUse = APIERR_FAVORITENAMEUSED;
#else
constexpr GSErrCode NameInUse = APIERR_NAMEALREADYUSED;
#endif

// Common body of the creation functions before version 23. The wrappers fill in the name and
// whatever else their signature offers; the element is added here, after the checks have passed.
GSErrCode Create(const char* call, const API_Element* element, const API_Element* elementMarker,
                 const API_ElementMemo* memoMarker, const API_Element* label, FavoriteRecord record) {
    if (element == nullptr)
        return APIERR_BADPARS;
    if (auto err = Host::Enter(call, Detail(GS::UniString(record.name))))
        return err;
    // Markers and labels are turned down before CheckNew, so this error wins over a refused change
    // or a name in use.
    if (elementMarker != nullptr || memoMarker != nullptr || label != nullptr)
        return APIERR_NOTSUPPORTED;
    if (auto err = CheckNew(*element, GS::UniString(record.name), NameInUse))
        return err;
    record.element = *element;
    Host::Favorites().push_back(std::move(record));
    return NoError;
}

// The calling function has already gone through Enter. Names are unique, so the first match is the
// only one.
GSErrCode Delete(const GS::UniString& name) {
    if (!Host::ChangesAllowed())
        return APIERR_REFUSEDCMD;
    auto& all = Host::Favorites();
    for (auto it = all.begin(); it != all.end(); ++it)
        if (it->name == name.Units()) {
            // Erasing invalidates the iterator, so the loop must be left at once.
            all.erase(it);
            return NoError;
        }
    return APIERR_BADNAME;
}

} // namespace

#if HOST_VERSION >= 21
GSErrCode ACAPI_Favorite_Create(const API_Element* element, const API_ElementMemo*,
                                const API_Element* elementMarker, const API_ElementMemo* memoMarker,
                                const API_Element* label, const GS::Array<API_Property>* properties,
                                const GS::Array<GS::Pair<API_Guid, API_Guid>>* classifications,
                                const API_FavoriteFolderHierarchy* folder, const GS::UniString& name) {
    // Null for folder, properties or classifications gives an empty member, not an error.
    FavoriteRecord record;
    record.name = name.Units();
    record.folder = FolderOf(folder);
    record.properties = PropertiesOf(properties);
    record.classifications = ClassificationsOf(classifications);
    return Create("ACAPI_Favorite_Create", element, elementMarker, memoMarker, label, std::move(record));
}
#elif HOST_VERSION == 20
GSErrCode ACAPI_Favorite_CreateExt(const API_Element* element, const API_ElementMemo*,
                                   const API_Element* elementMarker, const API_ElementMemo* memoMarker,
                                   const GS::Array<API_Property>* properties,
                                   const API_FavoriteFolderHierarchy* folder, const GS::UniString& name) {
    FavoriteRecord record;
    record.name = name.Units();
    record.folder = FolderOf(folder);
    record.properties = PropertiesOf(properties);
    // This signature has no label parameter, so nullptr lets the label check in Create pass.
    return Create("ACAPI_Favorite_CreateExt", element, elementMarker, memoMarker, nullptr, std::move(record));
}
#else
GSErrCode ACAPI_Favorite_Create(const API_Element* element, const API_ElementMemo*,
                                const API_Element* elementMarker, const API_ElementMemo* memoMarker,
                                const GS::UniString& name) {
    // Without further parameters the favourite lands in the top folder, with no properties.
    FavoriteRecord record;
    record.name = name.Units();
    return Create("ACAPI_Favorite_Create", element, elementMarker, memoMarker, nullptr, std::move(record));
}
#endif

#if HOST_VERSION == 22
GSErrCode ACAPI_Favorite_Delete(const GS::UniString& name) {
    if (auto err = Host::Enter("ACAPI_Favorite_Delete", Detail(name)))
        return err;
    return Delete(name);
}
#else
GSErrCode ACAPI_Favorite_Delete(const GS::UniString& name, const Int16* scope) {
    if (auto err = Host::Enter("ACAPI_Favorite_Delete", Detail(name)))
        return err;
    // The pointer is tested first, so a null scope gives APIERR_BADPARS without being read. Only
    // the project scope reaches Delete.
    if (scope == nullptr || *scope != API_FavoriteScope_Project)
        return APIERR_BADPARS;
    return Delete(name);
}
#endif

#endif
