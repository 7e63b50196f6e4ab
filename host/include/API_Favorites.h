// Favourites: named tool settings in folders of the favourites palette. A favourite's name is
// unique in the project, whatever its element type. Creating, changing and deleting favourites
// are project changes.
#pragma once

#include "API_Base.h"
#include "API_Elements.h"
#include "API_Properties.h"
#include "GSRoot.hpp"

// A folder path from the top of the palette, one folder name per entry.
using API_FavoriteFolderHierarchy = GS::Array<GS::UniString>;

#if HOST_VERSION >= 23

struct API_Favorite {
    GS::UniString name;
    // Absent: the favourite sits at the top of the palette.
    GS::Optional<API_FavoriteFolderHierarchy> folder;
    API_Element element; // its header gives the element type
    API_ElementMemo memo;
    GS::Optional<GS::Array<API_Property>> properties;
    GS::Optional<GS::Array<GS::Pair<API_Guid, API_Guid>>> classifications;
};

// The favourites of the tool, in the order they were made: their number, and (each when not
// null) their folder paths and their names. A path the host reports starts with the palette's own
// top folder, "Favorites", which a folder given to Create or Change leaves out.
GSErrCode ACAPI_Favorite_GetNum(API_ElemTypeID typeID, API_ElemVariationID variationID, Int32* count,
                                GS::Array<API_FavoriteFolderHierarchy>* folders,
                                GS::Array<GS::UniString>* names);
// APIERR_NAMEALREADYUSED when a favourite of that name exists, APIERR_BADNAME for an empty name.
GSErrCode ACAPI_Favorite_Create(const API_Favorite& favorite);
// The favourite of favorite->name. Without mask it is replaced whole by *favorite; with one, only
// the element fields marked in it change. This host keeps no memo data with a favourite, so
// memoMask has no effect. APIERR_BADNAME when there is no favourite of that name.
GSErrCode ACAPI_Favorite_Change(API_Favorite* favorite, const API_Element* mask, UInt64 memoMask);

#else

// The create calls take the tool's settings as an element record and its memo. This host keeps
// no marker or label with a favourite: those arguments must be null (APIERR_NOTSUPPORTED).
// A favourite whose name is in use is refused: APIERR_NAMEALREADYUSED, in host 19 -7003.
#if HOST_VERSION >= 21
GSErrCode ACAPI_Favorite_Create(const API_Element* element, const API_ElementMemo* memo,
                                const API_Element* elementMarker, const API_ElementMemo* memoMarker,
                                const API_Element* label, const GS::Array<API_Property>* properties,
                                const GS::Array<GS::Pair<API_Guid, API_Guid>>* classifications,
                                const API_FavoriteFolderHierarchy* folder, const GS::UniString& name);
#elif HOST_VERSION == 20
GSErrCode ACAPI_Favorite_CreateExt(const API_Element* element, const API_ElementMemo* memo,
                                   const API_Element* elementMarker, const API_ElementMemo* memoMarker,
                                   const GS::Array<API_Property>* properties,
                                   const API_FavoriteFolderHierarchy* folder, const GS::UniString& name);
#else
constexpr GSErrCode APIERR_FAVORITENAMEUSED = -7003;
GSErrCode ACAPI_Favorite_Create(const API_Element* element, const API_ElementMemo* memo,
                                const API_Element* elementMarker, const API_ElementMemo* memoMarker,
                                const GS::UniString& name);
#endif

// Deletes the favourite of that name; APIERR_BADNAME when there is none.
#if HOST_VERSION == 22
GSErrCode ACAPI_Favorite_Delete(const GS::UniString& name);
#else
// `scope` says which favourites the name is looked up in; this host has one scope, the
// project's favourites (API_FavoriteScope_Project); anything else is APIERR_BADPARS.
constexpr Int16 API_FavoriteScope_Project = 4;
GSErrCode ACAPI_Favorite_Delete(const GS::UniString& name, const Int16* scope);
#endif

#endif
