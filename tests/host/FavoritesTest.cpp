#include "ACAPinc.h"
#include "host/src/ZeroedRecord.hpp"
#include "host/testing/HostTest.hpp"
#include "host/testing/ProjectBuilders.hpp"
#include "host/testing/PropertyBuilders.hpp"

namespace {

using namespace HostTesting;
using Folder = std::vector<std::u16string>;

class FavoritesTest : public HostTest {};

#if HOST_VERSION >= 23

API_Favorite NewFavorite(const char* name, API_ElemTypeID type) {
    API_Favorite favorite{};
    favorite.element = Host::Zeroed<API_Element>();
    favorite.name = GS::UniString(name);
    favorite.element.header.typeID = type;
    return favorite;
}

TEST_F(FavoritesTest, NamesAreUniqueAndPathsAreReportedFromThePalettesTop) {
    API_Favorite mine = NewFavorite("Mine", API_WallID);
    mine.folder = API_FavoriteFolderHierarchy{GS::UniString("A"), GS::UniString("B")};
    EXPECT_EQ(ACAPI_Favorite_Create(mine), APIERR_REFUSEDCMD);
    ASSERT_EQ(InCommand([&] { return ACAPI_Favorite_Create(mine); }), NoError);
    EXPECT_EQ(InCommand([&] { return ACAPI_Favorite_Create(NewFavorite("Top", API_WallID)); }), NoError);
    EXPECT_EQ(InCommand([&] { return ACAPI_Favorite_Create(NewFavorite("Mine", API_SlabID)); }),
              APIERR_NAMEALREADYUSED);
    EXPECT_EQ(InCommand([&] { return ACAPI_Favorite_Create(NewFavorite("", API_SlabID)); }), APIERR_BADNAME);
    EXPECT_EQ(StoredFavorite(u"Mine")->folder, (Folder{u"A", u"B"}));

    Int32 count = -1;
    GS::Array<API_FavoriteFolderHierarchy> folders;
    GS::Array<GS::UniString> names;
    ASSERT_EQ(ACAPI_Favorite_GetNum(API_WallID, APIVarId_Generic, &count, &folders, &names), NoError);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(names, (GS::Array<GS::UniString>{GS::UniString("Mine"), GS::UniString("Top")}));
    ASSERT_EQ(folders.GetSize(), 2u);
    EXPECT_EQ(folders[0], (API_FavoriteFolderHierarchy{GS::UniString("Favorites"), GS::UniString("A"),
                                                       GS::UniString("B")}));
    EXPECT_EQ(folders[1], API_FavoriteFolderHierarchy{GS::UniString("Favorites")});
    ASSERT_EQ(ACAPI_Favorite_GetNum(API_SlabID, APIVarId_Generic, &count, nullptr, nullptr), NoError);
    EXPECT_EQ(count, 0);
}

TEST_F(FavoritesTest, AChangeReplacesTheFavouriteOrTheMarkedFields) {
    API_Favorite favorite = NewFavorite("Wall", API_WallID);
    favorite.element.wall.composite = 3;
    favorite.element.wall.thickness = 0.3;
    favorite.folder = API_FavoriteFolderHierarchy{GS::UniString("A")};
    ASSERT_EQ(InCommand([&] { return ACAPI_Favorite_Create(favorite); }), NoError);

    API_Favorite changed = NewFavorite("Wall", API_WallID);
    changed.element.wall.composite = 5;
    changed.element.wall.thickness = 0.5;
    API_Element mask = Host::Zeroed<API_Element>();
    ACAPI_ELEMENT_MASK_SET(mask, wall.composite);
    ASSERT_EQ(InCommand([&] { return ACAPI_Favorite_Change(&changed, &mask, 0); }), NoError);
    EXPECT_EQ(StoredFavorite(u"Wall")->element.wall.composite, 5);
    EXPECT_EQ(StoredFavorite(u"Wall")->element.wall.thickness, 0.3);
    EXPECT_EQ(StoredFavorite(u"Wall")->folder, Folder{u"A"});

    ASSERT_EQ(InCommand([&] { return ACAPI_Favorite_Change(&changed, nullptr, 0); }), NoError);
    EXPECT_EQ(StoredFavorite(u"Wall")->element.wall.thickness, 0.5);
    EXPECT_EQ(StoredFavorite(u"Wall")->folder, Folder{});

    API_Favorite unknown = NewFavorite("Unknown", API_WallID);
    EXPECT_EQ(InCommand([&] { return ACAPI_Favorite_Change(&unknown, nullptr, 0); }), APIERR_BADNAME);
    EXPECT_EQ(ACAPI_Favorite_Change(&changed, nullptr, 0), APIERR_REFUSEDCMD);
}

#else

#if HOST_VERSION == 19
const GSErrCode NameInUse = -7003;
#else
const GSErrCode NameInUse = APIERR_NAMEALREADYUSED;
#endif

GSErrCode Create(const API_Element& element, const char* name, const API_Element* marker = nullptr) {
    const API_ElementMemo memo{};
    const GS::UniString favoriteName(name);
#if HOST_VERSION >= 20
    const API_FavoriteFolderHierarchy folder{GS::UniString("Manufacturers"), GS::UniString("Corvane")};
#endif
#if HOST_VERSION >= 21
    return ACAPI_Favorite_Create(&element, &memo, marker, nullptr, nullptr, nullptr, nullptr, &folder,
                                 favoriteName);
#elif HOST_VERSION == 20
    return ACAPI_Favorite_CreateExt(&element, &memo, marker, nullptr, nullptr, &folder, favoriteName);
#else
    return ACAPI_Favorite_Create(&element, &memo, marker, nullptr, favoriteName);
#endif
}

GSErrCode Delete(const char* name, Int16 scope = 4) {
#if HOST_VERSION == 22
    (void)scope;
    return ACAPI_Favorite_Delete(GS::UniString(name));
#else
    return ACAPI_Favorite_Delete(GS::UniString(name), &scope);
#endif
}

TEST_F(FavoritesTest, NamesAreUniqueAndFavouritesAreDeletedByName) {
    API_Element wall = NewElement(API_WallID);
    wall.wall.composite = 4;
    EXPECT_EQ(Create(wall, "Wall"), APIERR_REFUSEDCMD);
    ASSERT_EQ(InCommand([&] { return Create(wall, "Wall"); }), NoError);
    EXPECT_EQ(InCommand([&] { return Create(NewElement(API_SlabID), "Wall"); }), NameInUse);
    EXPECT_EQ(InCommand([&] { return Create(wall, "Marked", &wall); }), APIERR_NOTSUPPORTED);
    ASSERT_EQ(StoredFavorites().size(), 1u);
    EXPECT_EQ(StoredFavorites()[0].element.wall.composite, 4);
    EXPECT_EQ(StoredFavorites()[0].folder,
              HOST_VERSION >= 20 ? (Folder{u"Manufacturers", u"Corvane"}) : Folder{});

    EXPECT_EQ(Delete("Wall"), APIERR_REFUSEDCMD);
#if HOST_VERSION <= 21
    EXPECT_EQ(InCommand([&] { return Delete("Wall", 1); }), APIERR_BADPARS);
#endif
    EXPECT_EQ(InCommand([&] { return Delete("Other"); }), APIERR_BADNAME);
    ASSERT_EQ(InCommand([&] { return Delete("Wall"); }), NoError);
    EXPECT_TRUE(StoredFavorites().empty());
}

#endif

} // namespace
