#include "zelkon/ac/interop/Favorites.hpp"

#include "zelkon/ac/interop/HostRecord.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"

namespace zelkon {
namespace ac {
namespace interop {

#if HOST_VERSION >= 23

namespace {

// The favourite goes beside the tool's first favourite, into `folderName`: its folder path without
// the palette's top folder that the host reports first. No favourite, or one at the top: no folder.
void SetFolder(API_Favorite& favorite, const GS::Array<API_FavoriteFolderHierarchy>& folders,
               const GS::UniString& folderName) {
    if (folders.IsEmpty() || folders[0].IsEmpty())
        return;
    API_FavoriteFolderHierarchy path;
    for (USize i = 1; i < folders[0].GetSize(); ++i)
        path.Push(folders[0][i]);
    path.Push(folderName);
    favorite.folder = path;
}

bool HasValue(const API_Property& property) {
#if HOST_VERSION == 23
    return property.isEvaluated;
#else
    return property.status == API_Property_HasValue;
#endif
}

// Keeps the properties that carry an edited value of their own.
void DropUnsetProperties(API_ElemTypeID type, API_ElemVariationID variation,
                         GS::Array<API_Property>& properties) {
    for (USize i = properties.GetSize(); i-- > 0;) {
        const API_Property& property = properties[i];
        if (property.isDefault ||
            !ACAPI_Element_IsPropertyDefinitionValueEditableDefault(type, variation,
                                                                    property.definition.guid) ||
            !HasValue(property))
            properties.Delete(i);
    }
}

// The favourite's settings, properties and classifications from the tool's defaults; the first
// host error.
GSErrCode CaptureDefaults(API_ElemTypeID type, API_ElemVariationID variation, API_Favorite& favorite) {
    if (GSErrCode error = ACAPI_Element_GetDefaults(&favorite.element, &favorite.memo))
        return error;
    GS::Array<API_PropertyDefinition> definitions;
    favorite.properties = GS::Array<API_Property>();
    if (GSErrCode error = ACAPI_Element_GetPropertyDefinitionsOfDefaultElem(
            type, variation, API_PropertyDefinitionFilter_UserDefined, definitions))
        return error;
    if (GSErrCode error = ACAPI_Element_GetPropertyValuesOfDefaultElem(type, variation, definitions,
                                                                       favorite.properties.Get()))
        return error;
    DropUnsetProperties(type, variation, favorite.properties.Get());
    favorite.classifications = GS::Array<GS::Pair<API_Guid, API_Guid>>();
    return ACAPI_Element_GetClassificationItemsDefault(type, variation, favorite.classifications.Get());
}

} // namespace

GSErrCode AddFavorite(API_ElemTypeID type, API_ElemVariationID variation, const GS::UniString& name,
                      const GS::UniString& folderName) {
    Int32 count = 0;
    GS::Array<API_FavoriteFolderHierarchy> folders;
    GS::Array<GS::UniString> names;
    if (GSErrCode error = ACAPI_Favorite_GetNum(type, variation, &count, &folders, &names))
        return error;

    API_Favorite favorite{};
    ClearRecord(favorite.element);
    ClearRecord(favorite.memo);
    favorite.name = name;
    favorite.element.header.typeID = type;
    SetFolder(favorite, folders, folderName);
    GSErrCode error = CaptureDefaults(type, variation, favorite);
    if (error == NoError)
        error = names.Contains(name) ? ACAPI_Favorite_Change(&favorite, nullptr, 0)
                                     : ACAPI_Favorite_Create(favorite);
    ACAPI_DisposeElemMemoHdls(&favorite.memo);
    return error;
}

#else

namespace {

#if HOST_VERSION >= 20
// Folder names from the add-on's string list 17783.
GS::UniString FolderString(Int16 index) {
    return GS::UniString(GetLocalizedUString(17783, index));
}
#endif

// Where the older hosts file the favourite.
#if HOST_VERSION == 22
// In the tool's folder under the add-on's.
API_FavoriteFolderHierarchy FolderPath(API_ElemTypeID type, const GS::UniString& folderName) {
    API_FavoriteFolderHierarchy path;
    path.Push(FolderString(2));
    switch (type) {
    case API_WallID:
        path.Push(FolderString(3));
        break;
    case API_SlabID:
        path.Push(FolderString(4));
        break;
    case API_RoofID:
        path.Push(FolderString(5));
        break;
    default:
        break;
    }
    path.Push(folderName);
    return path;
}
#elif HOST_VERSION >= 20
// In the add-on's folder.
API_FavoriteFolderHierarchy FolderPath(API_ElemTypeID, const GS::UniString& folderName) {
    API_FavoriteFolderHierarchy path;
    path.Push(FolderString(1));
    path.Push(folderName);
    return path;
}
#else
// Nowhere: host 19 has no favourite folders.
API_FavoriteFolderHierarchy FolderPath(API_ElemTypeID, const GS::UniString&) {
    return {};
}
#endif

// The favourite calls of the hosts before 23, in this host version's form.
struct OlderFavorite {
    const GS::UniString& name;
    API_FavoriteFolderHierarchy folder; // empty on 19

#if HOST_VERSION == 19
    static constexpr GSErrCode NameInUse = -7003;
#else
    static constexpr GSErrCode NameInUse = static_cast<GSErrCode>(0x810600E4);
#endif

    GSErrCode Create(API_Element& element, API_ElementMemo& memo) const {
#if HOST_VERSION >= 21
        return ACAPI_Favorite_Create(&element, &memo, nullptr, nullptr, nullptr, nullptr, nullptr, &folder,
                                     name);
#elif HOST_VERSION == 20
        return ACAPI_Favorite_CreateExt(&element, &memo, nullptr, nullptr, nullptr, &folder, name);
#else
        return ACAPI_Favorite_Create(&element, &memo, nullptr, nullptr, name);
#endif
    }

    GSErrCode Delete() const {
#if HOST_VERSION == 22
        return ACAPI_Favorite_Delete(name);
#else
        const Int16 scope = 4;
        return ACAPI_Favorite_Delete(name, &scope);
#endif
    }
};

} // namespace

GSErrCode AddFavorite(API_ElemTypeID type, API_ElemVariationID, const GS::UniString& name,
                      const GS::UniString& folderName) {
    const OlderFavorite favorite{name, FolderPath(type, folderName)};
    API_Element element;
    ClearRecord(element);
    API_ElementMemo memo;
    ClearRecord(memo);
    element.header.typeID = type;
    // A favourite of that name is replaced: deleted, then made once more.
    GSErrCode error = ACAPI_Element_GetDefaults(&element, &memo);
    if (error == NoError && (error = favorite.Create(element, memo)) == OlderFavorite::NameInUse &&
        favorite.Delete() == NoError)
        error = favorite.Create(element, memo);
    ACAPI_DisposeElemMemoHdls(&memo);
    return error;
}

#endif

} // namespace interop
} // namespace ac
} // namespace zelkon
