#include "zelkon/ac/interop/Favorites.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"

#include "host/src/GuidGenerator.hpp"
#include "host/testing/HostTest.hpp"
#include "host/testing/ProjectBuilders.hpp"
#include "host/testing/PropertyBuilders.hpp"

namespace {

using namespace zelkon::ac::interop;
using namespace HostTesting;
using Folder = std::vector<std::u16string>;

#if HOST_VERSION >= 23
const char* const CreateCall = "ACAPI_Favorite_Create";
#elif HOST_VERSION == 20
const char* const CreateCall = "ACAPI_Favorite_CreateExt";
#else
const char* const CreateCall = "ACAPI_Favorite_Create";
#endif

Int32& Composite(API_Element& element) {
    switch (element.header.typeID) {
    case API_WallID:
        return element.wall.composite;
    case API_SlabID:
        return element.slab.composite;
    case API_RoofID:
        return element.roof.shellBase.composite;
    default:
        return element.shell.shellBase.composite;
    }
}

class Favorites : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        for (API_ElemTypeID type : {API_WallID, API_SlabID, API_RoofID, API_ShellID}) {
            API_Element defaults = NewElement(type);
            Composite(defaults) = 7;
            SetToolDefaults(defaults);
        }
    }

    void Add(API_ElemTypeID type, const std::u16string& name) {
        InCommand([&] {
            AddFavorite(type, APIVarId_Generic, GS::UniString(name),
                        GS::UniString(std::u16string(u"Corvane")));
        });
    }

    static Int32 CompositeOf(Host::FavoriteRecord favorite) { return Composite(favorite.element); }
};

#if HOST_VERSION >= 23

TEST_F(Favorites, TheToolsFirstFavouriteGivesTheFolder) {
    const struct {
        const char* what;
        std::vector<std::pair<API_ElemTypeID, Folder>> existing;
        Folder folder;
    } cases[] = {
        {"no favourite", {}, {}},
        {"only one of another tool", {{API_SlabID, {u"Slabs"}}}, {}},
        {"the first at the top", {{API_WallID, {}}, {API_WallID, {u"X"}}}, {u"Corvane"}},
        {"the first in folders",
         {{API_WallID, {u"A", u"B"}}, {API_WallID, {u"X"}}},
         {u"A", u"B", u"Corvane"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Host::Favorites().clear();
        int n = 0;
        for (const auto& [type, folder] : c.existing)
            AddStoredFavorite(u"Earlier " + zelkon::U(std::to_string(++n)), type, folder);

        Add(API_WallID, u"ETICS wall");

        const Host::FavoriteRecord* made = StoredFavorite(u"ETICS wall");
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->folder, c.folder);
        EXPECT_EQ(made->element.header.typeID, API_WallID);
        EXPECT_EQ(CompositeOf(*made), 7);
    }
}

TEST_F(Favorites, KeepTheEditedUserPropertiesAndTheClassifications) {
    const API_Guid group = AddPropertyGroup(u"Listing");
    auto define = [&](const std::u16string& name, auto change) {
        auto definition = NewDefinition(group, name);
        change(definition);
        const API_Guid guid = AddPropertyDefinition(definition);
        return guid;
    };
    auto none = [](auto&) {};
    const API_Guid edited = define(u"Edited", none);
    define(u"Untouched", none);
    const API_Guid locked = define(u"Locked", [](auto& d) { d.editable = false; });
    const API_Guid failing = define(u"Failing", [](auto& d) { d.evaluates = false; });
    const API_Guid builtIn = define(u"Built-in", [](auto& d) { d.builtIn = true; });
    const API_Guid alsoEdited = define(u"Also edited", [](auto& d) { d.type = Host::PropertyType::Real; });
    for (const API_Guid& guid : {edited, locked, failing, builtIn})
        SetDefaultPropertyValue(API_WallID, guid, Host::TextValue(u"set"));
    SetDefaultPropertyValue(API_WallID, alsoEdited, Host::RealValue(0.25));
    const Host::Classifications classifications{{Host::NewGuid(), Host::NewGuid()}};
    SetDefaultClassifications(API_WallID, classifications);

    Add(API_WallID, u"ETICS wall");

    const Host::FavoriteRecord* made = StoredFavorite(u"ETICS wall");
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->properties.size(), 2u);
    EXPECT_EQ(made->properties[0].definition, edited);
    EXPECT_EQ(made->properties[0].value, Host::TextValue(u"set"));
    EXPECT_FALSE(made->properties[0].isDefault);
    EXPECT_EQ(made->properties[1].definition, alsoEdited);
    EXPECT_EQ(made->properties[1].value, Host::RealValue(0.25));
    EXPECT_EQ(made->classifications, classifications);
}

TEST_F(Favorites, AFavouriteOfThatNameIsReplaced) {
    Composite(AddStoredFavorite(u"ETICS wall", API_WallID, {u"Mine"}).element) = 1;

    Add(API_WallID, u"ETICS wall");

    ASSERT_EQ(StoredFavorites().size(), 1u);
    const Host::FavoriteRecord& made = StoredFavorites()[0];
    EXPECT_EQ(CompositeOf(made), 7);
    EXPECT_EQ(made.folder, (Folder{u"Mine", u"Corvane"}));
    EXPECT_EQ(CallSequence({"ACAPI_Favorite_Create", "ACAPI_Favorite_Change"}),
              (std::vector<std::string>{"ACAPI_Favorite_Change ETICS wall"}));
}

TEST_F(Favorites, AHostErrorOnTheWayMakesNoFavourite) {
    const struct {
        const char* call;
        size_t memoReleases;
    } cases[] = {
        {"ACAPI_Favorite_GetNum", 0},
        {"ACAPI_Element_GetDefaults", 1},
        {"ACAPI_Element_GetPropertyDefinitionsOfDefaultElem", 1},
        {"ACAPI_Element_GetPropertyValuesOfDefaultElem", 1},
        {"ACAPI_Element_GetClassificationItemsDefault", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        Host::CallLog().clear();
        Host::InjectFault(c.call, "", APIERR_GENERAL);
        Add(API_WallID, u"ETICS wall");
        EXPECT_TRUE(StoredFavorites().empty());
        EXPECT_TRUE(CallsOf("ACAPI_Favorite_Create").empty());
        EXPECT_EQ(CallsOf("ACAPI_DisposeElemMemoHdls").size(), c.memoReleases);
    }
}

#else

#if HOST_VERSION == 19
const GSErrCode NameInUse = -7003;
const GSErrCode OtherVersionsNameInUse = static_cast<GSErrCode>(0x810600E4);
#else
const GSErrCode NameInUse = static_cast<GSErrCode>(0x810600E4);
const GSErrCode OtherVersionsNameInUse = -7003;
#endif

[[maybe_unused]] std::u16string FolderText(Int16 index) {
    const std::u16string text = GetLocalizedUString(17783, index);
    EXPECT_FALSE(text.empty()) << "string 17783/" << index;
    return text;
}

TEST_F(Favorites, TheFolderComesFromTheAddOnsStringsAndTheTool) {
    const struct {
        API_ElemTypeID type;
        Int16 toolFolder; // host 22
    } cases[] = {{API_WallID, 3}, {API_SlabID, 4}, {API_RoofID, 5}, {API_ShellID, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const std::u16string name = u"Favourite " + zelkon::U(std::to_string(c.type));
        Add(c.type, name);
        Folder expected;
#if HOST_VERSION == 22
        expected.push_back(FolderText(2));
        if (c.toolFolder != 0)
            expected.push_back(FolderText(c.toolFolder));
        expected.push_back(u"Corvane");
#elif HOST_VERSION >= 20
        expected = {FolderText(1), u"Corvane"};
#endif
        const Host::FavoriteRecord* made = StoredFavorite(name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->folder, expected);
        EXPECT_EQ(made->element.header.typeID, c.type);
        EXPECT_EQ(CompositeOf(*made), 7);
    }
}

TEST_F(Favorites, AFavouriteOfThatNameIsDeletedAndMadeAgain) {
    Composite(AddStoredFavorite(u"ETICS wall", API_SlabID).element) = 1;

    Add(API_WallID, u"ETICS wall");

    ASSERT_EQ(StoredFavorites().size(), 1u);
    EXPECT_EQ(StoredFavorites()[0].element.header.typeID, API_WallID);
    EXPECT_EQ(CompositeOf(StoredFavorites()[0]), 7);
    const std::string create = std::string(CreateCall) + " ETICS wall";
    EXPECT_EQ(CallSequence({CreateCall, "ACAPI_Favorite_Delete"}),
              (std::vector<std::string>{create, "ACAPI_Favorite_Delete ETICS wall", create}));
}

TEST_F(Favorites, WhenTheOldOneCannotBeDeletedItStays) {
    Composite(AddStoredFavorite(u"ETICS wall", API_WallID).element) = 1;
    Host::InjectFault("ACAPI_Favorite_Delete", "", APIERR_GENERAL);

    Add(API_WallID, u"ETICS wall");

    ASSERT_EQ(StoredFavorites().size(), 1u);
    EXPECT_EQ(CompositeOf(StoredFavorites()[0]), 1);
    EXPECT_EQ(CallsOf(CreateCall).size(), 1u);
}

TEST_F(Favorites, OnlyTheNameInUseCodeLeadsToADelete) {
    for (GSErrCode code : {APIERR_GENERAL, OtherVersionsNameInUse, NameInUse}) {
        SCOPED_TRACE(code);
        Host::CallLog().clear();
        Host::InjectFault(CreateCall, "", code);
        Add(API_WallID, u"ETICS wall");
        EXPECT_EQ(CallsOf("ACAPI_Favorite_Delete").size(), code == NameInUse ? 1u : 0u);
        EXPECT_TRUE(StoredFavorites().empty()) << "no favourite of that name to delete";
    }
}

TEST_F(Favorites, NoDefaultsNoFavourite) {
    Host::InjectFault("ACAPI_Element_GetDefaults", "", APIERR_GENERAL);
    Add(API_WallID, u"ETICS wall");
    EXPECT_TRUE(StoredFavorites().empty());
    EXPECT_TRUE(CallsOf(CreateCall).empty());
    EXPECT_EQ(CallsOf("ACAPI_DisposeElemMemoHdls").size(), 1u);
}

#endif

} // namespace
