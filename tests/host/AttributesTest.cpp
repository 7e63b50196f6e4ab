#include "host/src/ZeroedRecord.hpp"
#include "host/testing/AttributeBuilders.hpp"
#include "host/testing/HostTest.hpp"

#include <ACAPinc.h>

#include <cstring>
#include <functional>

namespace {

using HostTesting::AttributeAt;
using HostTesting::AttributeNamed;

// Copies the records into one new block of exactly their total size; two doubles, for example,
// make 16 bytes. The copy is bytewise, so a pointer inside a record is shared with the source
// rather than followed. The caller owns the handle.
template <typename T> T** HandleOf(const std::vector<T>& records) {
    auto handle =
        reinterpret_cast<T**>(BMAllocateHandle(static_cast<GSSize>(records.size() * sizeof(T)), 0, 0));
    // The data pointer of an empty vector may be null, which memcpy must not be given even for
    // zero bytes.
    if (!records.empty())
        std::memcpy(*handle, records.data(), records.size() * sizeof(T));
    return handle;
}

// Gets the number of records from the size of the block, so 16 bytes read as double give two
// values. A null handle gives an empty list. The handle is only read and still has to be released
// by its owner.
template <typename T> std::vector<T> RecordsOf(T** handle) {
    if (handle == nullptr)
        return {};
    auto size = BMGetHandleSize(reinterpret_cast<GSConstHandle>(handle));
    return std::vector<T>(*handle, *handle + size / static_cast<GSSize>(sizeof(T)));
}

// Starts from a zeroed record, so the index is 0 and a call has to go by the name. Only the
// pointer to the name is kept: the string must outlive the record's use, and later changes to it
// are seen by the call. With a null pointer the narrow name in the header can be used instead.
API_Attribute Record(API_AttrTypeID type, GS::UniString* name) {
    API_Attribute attribute = Host::Zeroed<API_Attribute>();
    attribute.header.typeID = type;
    attribute.header.uniStringNamePtr = name;
    return attribute;
}

// The part count and offset select a run in the list of lengths that the lines of a fill share:
// Line(1, 2, 0) uses the lengths 0 and 1, while Line(2, 0, 0) uses none.
API_FillLine Line(double frequency, Int16 parts, Int32 offset) {
    API_FillLine line{};
    line.frequency = frequency;
    line.angle = 0.5;
    line.partCount = parts;
    line.partOffset = offset;
    return line;
}

class Attributes : public HostTesting::HostTest {};

TEST_F(Attributes, TypeNumbersOfThisHostVersion) {
    EXPECT_EQ(API_FilltypeID, 4);
    EXPECT_EQ(API_CompWallID, 5);
    EXPECT_EQ(API_MaterialID, 6);
    EXPECT_EQ(API_LayerID, 2);
    EXPECT_EQ(API_ZoneCatID, 9);
    // Of the types checked here, only this one has a number that depends on the host version, so
    // code has to use the constant.
    EXPECT_EQ(API_BuildingMaterialID, HOST_VERSION == 19 ? 18 : 17);
}

TEST_F(Attributes, CreatedVectorFillIsKeptAsACopyAndReadBack) {
    GS::UniString name(u"Brick hatch");
    API_Attribute fill = Record(API_FilltypeID, &name);
    fill.header.flags = APIFill_ForSection | APIFill_ForPolygon;
    fill.filltype.subType = APIFill_Vector;
    fill.filltype.xSpacing = 0.25;
    fill.filltype.lineCount = 2;
    API_AttributeDefExt defs{};
    defs.fill_lineItems = HandleOf(std::vector<API_FillLine>{Line(1, 2, 0), Line(2, 0, 0)});
    defs.fill_lineLength = HandleOf(std::vector<double>{0.1, 0.05});

    ASSERT_EQ(InCommand([&] { return ACAPI_Attribute_CreateExt(&fill, &defs); }), NoError);
    // Indexes start at 1, which leaves 0 free to mean that no index is given.
    EXPECT_EQ(fill.header.index, 1);
    EXPECT_NE(fill.header.guid, APINULLGuid);
    // The project holds its own copy: what the caller does to its handles afterwards is not seen.
    (*defs.fill_lineLength)[0] = 99;
    // Kept aside to compare with the field and to ask about the block once it has been released.
    API_FillLine** lineItems = defs.fill_lineItems;
    ACAPI_DisposeAttrDefsHdlsExt(&defs);
    // Released, but the record's pointers are the caller's to clear.
    EXPECT_EQ(defs.fill_lineItems, lineItems);
    EXPECT_FALSE(Host::IsLiveHandle(reinterpret_cast<GSHandle>(lineItems)));
    // Both handles are gone, and the project's copy does not occupy a block of this kind.
    EXPECT_TRUE(Host::LiveBlocks().empty());

    GS::UniString readName;
    // The index selects the attribute here; the string behind the name pointer is filled by the
    // call.
    API_Attribute read = Record(API_FilltypeID, &readName);
    read.header.index = 1;
    ASSERT_EQ(ACAPI_Attribute_Get(&read), NoError);
    EXPECT_EQ(readName, name);
    EXPECT_STREQ(read.header.name, "Brick hatch");
    EXPECT_EQ(read.header.uniStringNamePtr, &readName);
    EXPECT_EQ(read.header.flags, APIFill_ForSection | APIFill_ForPolygon);
    EXPECT_EQ(read.header.guid, fill.header.guid);
    EXPECT_EQ(read.filltype.xSpacing, 0.25);

    // These handles are made for the caller, who has to dispose of them like those it allocated
    // itself.
    API_AttributeDefExt readDefs{};
    ASSERT_EQ(ACAPI_Attribute_GetDefExt(API_FilltypeID, 1, &readDefs), NoError);
    auto lines = RecordsOf(readDefs.fill_lineItems);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].frequency, 2);
    EXPECT_EQ(lines[0].partCount, 2);
    // The first length is still 0.1 and not the 99 written into the caller's handle after the
    // creation.
    EXPECT_EQ(RecordsOf(readDefs.fill_lineLength), (std::vector<double>{0.1, 0.05}));
    ACAPI_DisposeAttrDefsHdlsExt(&readDefs);
}

TEST_F(Attributes, CreateRefusals) {
    // Serves twice: its name is the duplicate in one case, and its index is the valid fill in the
    // material cases.
    const API_AttributeIndex fill = HostTesting::AddFill(u"Existing");
    struct Case {
        const char* what;
        // Changes a valid vector fill into the case's bad input. The name is passed by reference
        // because the record points to it, so clearing or replacing the string changes what the
        // call reads.
        std::function<void(API_Attribute&, API_AttributeDefExt&, GS::UniString&)> setUp;
        bool inCommand;
        GSErrCode expected;
    };
    const Case cases[] = {
        {"outside any command", [](auto&, auto&, auto&) {}, false, APIERR_REFUSEDCMD},
        {"empty name", [](auto&, auto&, GS::UniString& name) { name.Clear(); }, true, APIERR_BADNAME},
        {"existing name", [](auto&, auto&, GS::UniString& name) { name = GS::UniString(u"Existing"); }, true,
         APIERR_ATTREXIST},
        {"line count without lines", [](API_Attribute& a, auto&, auto&) { a.filltype.lineCount = 1; }, true,
         APIERR_BADPARS},
        {"line parts beyond the lengths",
         [](API_Attribute& a, API_AttributeDefExt& d, auto&) {
             a.filltype.lineCount = 1;
             // The line asks for four parts, but only two lengths follow.
             d.fill_lineItems = HandleOf(std::vector<API_FillLine>{Line(1, 4, 0)});
             d.fill_lineLength = HandleOf(std::vector<double>{1, 2});
         },
         true, APIERR_BADPARS},
        {"symbol arcs not matching",
         [](API_Attribute& a, API_AttributeDefExt& d, auto&) {
             a.filltype.subType = APIFill_Symbol;
             // Two arcs are announced and the handle holds one.
             a.filltype.arcCount = 2;
             d.sfill_Arcs = HandleOf(std::vector<API_SFill_Arc>(1));
         },
         true, APIERR_BADPARS},
        {"surface material with a fill that does not exist",
         [fill](API_Attribute& a, auto&, auto&) {
             a.header.typeID = API_MaterialID;
             // Only one fill has been added, so the index after it is free.
             a.material.fillIndex = fill + 1;
         },
         true, APIERR_BADINDEX},
        {"building material with a surface that does not exist",
         [fill](API_Attribute& a, auto&, auto&) {
             a.header.typeID = API_BuildingMaterialID;
             // The fill is valid, which leaves the missing surface as the reason for the refusal.
             a.buildingMaterial.cutFill = fill;
             a.buildingMaterial.cutSurface = 1;
         },
         true, APIERR_BADINDEX},
        {"a pen", [](API_Attribute& a, auto&, auto&) { a.header.typeID = API_PenID; }, true, APIERR_BADID},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GS::UniString name(u"New");
        API_Attribute attribute = Record(API_FilltypeID, &name);
        attribute.filltype.subType = APIFill_Vector;
        API_AttributeDefExt defs{};
        c.setUp(attribute, defs, name);
        // Read only after setUp, since some cases change the type; the names before and after the
        // call must be lists of the same type.
        const API_AttrTypeID type = attribute.header.typeID;
        const auto before = HostTesting::AttributeNames(type);
        GSErrCode err = c.inCommand ? InCommand([&] { return ACAPI_Attribute_CreateExt(&attribute, &defs); })
                                    : ACAPI_Attribute_CreateExt(&attribute, &defs);
        EXPECT_EQ(err, c.expected);
        // A refused creation writes no index back and, as the next check shows, leaves the
        // project's names as they were.
        EXPECT_EQ(attribute.header.index, 0);
        EXPECT_EQ(HostTesting::AttributeNames(type), before);
        // The call does not take over the handles when it refuses, so each case releases its own.
        ACAPI_DisposeAttrDefsHdlsExt(&defs);
    }
}

TEST_F(Attributes, ChangesOnlyInsideAnUndoableCommandWhenTheHostIsSwitchedSo) {
    Host::SetChangePolicy(Host::ChangePolicy::OnlyUndoable);
    GS::UniString name(u"Layer");
    API_Attribute layer = Record(API_LayerID, &name);
    // InCommand opens a command that is not undoable, which this policy does not accept.
    EXPECT_EQ(InCommand([&] { return ACAPI_Attribute_CreateExt(&layer, nullptr); }), APIERR_REFUSEDCMD);
    // The undoable command lasts to the end of the test, so the next call needs no wrapper.
    Host::CommandScope undoable(true);
    EXPECT_EQ(ACAPI_Attribute_CreateExt(&layer, nullptr), NoError);
}

TEST_F(Attributes, SearchByUtf16NameOrNarrowNameExactly) {
    HostTesting::AddFill(u"Concrete");
    const API_AttributeIndex insulation = HostTesting::AddFill(u"Insulation \u00e9");
    // The same name under another type neither clashes with the fill nor turns up in a search for
    // fills.
    HostTesting::AddSurfaceMaterial(u"Insulation \u00e9");

    GS::UniString wide(u"Insulation \u00e9");
    API_Attr_Head header{};
    header.typeID = API_FilltypeID;
    header.uniStringNamePtr = &wide;
    ASSERT_EQ(ACAPI_Attribute_Search(&header), NoError);
    EXPECT_EQ(header.index, insulation);
    EXPECT_EQ(header.guid, AttributeAt(API_FilltypeID, insulation)->record.header.guid);

    API_Attr_Head narrow{};
    narrow.typeID = API_FilltypeID;
    // The two escaped bytes are the UTF-8 form of the accented letter U+00E9, so the narrow name
    // is compared as UTF-8.
    std::strcpy(narrow.name, "Insulation \xc3\xa9");
    ASSERT_EQ(ACAPI_Attribute_Search(&narrow), NoError);
    EXPECT_EQ(narrow.index, insulation);

    // Differs in case, is only the beginning of the name, or is empty: none of these may match.
    for (const char* missing : {"insulation \xc3\xa9", "Insulation", ""}) {
        SCOPED_TRACE(missing);
        API_Attr_Head other{};
        other.typeID = API_FilltypeID;
        std::strcpy(other.name, missing);
        EXPECT_NE(ACAPI_Attribute_Search(&other), NoError);
        EXPECT_EQ(other.index, 0);
    }
}

TEST_F(Attributes, GetByNameAndDeletedAttributes) {
    const API_AttributeIndex first = HostTesting::AddFill(u"First");
    const API_AttributeIndex second = HostTesting::AddFill(u"Second", APIFill_Image);
    // Deleting the first of the two shows whether the second keeps its index.
    ASSERT_EQ(InCommand([&] { return ACAPI_Attribute_DeleteMore(API_FilltypeID, {first}); }), NoError);

    API_Attribute byName = Record(API_FilltypeID, nullptr);
    std::strcpy(byName.header.name, "Second");
    ASSERT_EQ(ACAPI_Attribute_Get(&byName), NoError);
    EXPECT_EQ(byName.header.index, second);
    EXPECT_EQ(byName.filltype.subType, APIFill_Image);

    API_Attribute deleted = Record(API_FilltypeID, nullptr);
    deleted.header.index = first;
    // The index of a deleted attribute is still recognised and has its own error, unlike a name,
    // which is simply no longer found.
    EXPECT_EQ(ACAPI_Attribute_Get(&deleted), APIERR_DELETED);
    std::strcpy(deleted.header.name, "First");
    // Back to 0, so that the lookup goes by the name.
    deleted.header.index = 0;
    EXPECT_EQ(ACAPI_Attribute_Get(&deleted), APIERR_BADNAME);
    // The name is free again; a new attribute takes the next index.
    GS::UniString name(u"First");
    API_Attribute again = Record(API_FilltypeID, &name);
    ASSERT_EQ(InCommand([&] { return ACAPI_Attribute_CreateExt(&again, nullptr); }), NoError);
    // Indexes 1 and 2 have been given out, and the freed 1 is not used again.
    EXPECT_EQ(again.header.index, 3);
}

TEST_F(Attributes, ModifyKeepsIndexAndGuidAndReplacesEverything) {
    const API_AttributeIndex fill = HostTesting::AddFill(u"Fill");
    auto entry = HostTesting::NewAttribute(API_BuildingMaterialID, u"Brick");
    // The identifier is set here and left out of the modification below, to show that a
    // modification also clears what it does not give.
    entry.id = GS::UniString(u"B-1");
    entry.record.buildingMaterial.thermalConductivity = 0.8;
    const API_AttributeIndex brick = HostTesting::AddAttribute(entry);
    const API_Guid guid = AttributeAt(API_BuildingMaterialID, brick)->record.header.guid;

    GS::UniString name(u"Brick");
    GS::UniString manufacturer(u"Corvane");
    // The index stays 0, so the attribute to modify is found by its name; the call then fills in
    // the index and GUID.
    API_Attribute changed = Record(API_BuildingMaterialID, &name);
    changed.buildingMaterial.cutFill = fill;
    changed.buildingMaterial.thermalConductivity = 0.5;
    changed.buildingMaterial.manufacturer = &manufacturer;
    ASSERT_EQ(InCommand([&] { return ACAPI_Attribute_ModifyExt(&changed, nullptr); }), NoError);
    EXPECT_EQ(changed.header.index, brick);
    EXPECT_EQ(changed.header.guid, guid);

    // Starts with a text so that the check below can tell a string emptied by the call from one
    // left untouched.
    GS::UniString id(u"stale"), readManufacturer, readName;
    API_Attribute read = Record(API_BuildingMaterialID, &readName);
    read.header.index = brick;
    read.buildingMaterial.id = &id;
    // Texts are returned only through strings that the caller supplies; the description gets no
    // string here, and its pointer stays null.
    read.buildingMaterial.manufacturer = &readManufacturer;
    ASSERT_EQ(ACAPI_Attribute_Get(&read), NoError);
    EXPECT_EQ(readName, GS::UniString(u"Brick"));
    EXPECT_EQ(read.buildingMaterial.cutFill, fill);
    EXPECT_EQ(read.buildingMaterial.thermalConductivity, 0.5);
    EXPECT_EQ(readManufacturer, manufacturer);
    EXPECT_TRUE(id.IsEmpty()); // the modify gave no identifier text
    EXPECT_EQ(read.buildingMaterial.description, nullptr);

    API_Attribute missing = Record(API_BuildingMaterialID, nullptr);
    std::strcpy(missing.header.name, "Stone");
    EXPECT_EQ(InCommand([&] { return ACAPI_Attribute_ModifyExt(&missing, nullptr); }), APIERR_BADNAME);
}

TEST_F(Attributes, CompositeSkinsAndSkinLinesInThisVersionsLayout) {
    EXPECT_EQ(sizeof(API_CWallLineComponent), HOST_VERSION <= 22 ? 8u : 16u);
    const API_AttributeIndex brick = HostTesting::AddBuildingMaterial(u"Brick");
    GS::UniString name(u"Wall");
    API_Attribute composite = Record(API_CompWallID, &name);
    composite.compWall.componentCount = 1;
    API_CWallComponent skin{brick, 3, APICWallComp_Core, 0.3};
    // One skin has two lines, one on each side, so a composite needs one line more than it has
    // skins.
    API_CWallLineComponent lines[2] = {};
    lines[0].lineType = 1;
    lines[0].pen = 5;
    lines[1].pen = 6;

    API_AttributeDefExt defs{};
    defs.cwall_compItems = HandleOf(std::vector<API_CWallComponent>{skin});
    // Skin lines in the other versions' layout do not make whole records here.
    const size_t otherSize = HOST_VERSION <= 22 ? 16 : 8;
    // Three records of the other size are 48 or 24 bytes, whereas the two lines needed here take
    // 16 or 32, so the block fits in neither version.
    defs.cwall_compLItems = reinterpret_cast<API_CWallLineComponent**>(BMAllocateHandle(3 * otherSize, 0, 0));
    EXPECT_EQ(InCommand([&] { return ACAPI_Attribute_CreateExt(&composite, &defs); }), APIERR_BADPARS);
    ACAPI_DisposeAttrDefsHdlsExt(&defs);

    // Disposing left the old pointers in the structure, so both fields must be set again before
    // the next call.
    defs.cwall_compItems = HandleOf(std::vector<API_CWallComponent>{skin});
    defs.cwall_compLItems = HandleOf(std::vector<API_CWallLineComponent>(lines, lines + 2));
    ASSERT_EQ(InCommand([&] { return ACAPI_Attribute_CreateExt(&composite, &defs); }), NoError);
    ACAPI_DisposeAttrDefsHdlsExt(&defs);

    const Host::AttributeEntry* stored = AttributeAt(API_CompWallID, composite.header.index);
    ASSERT_EQ(stored->skins.size(), 1u);
    EXPECT_EQ(stored->skins[0].buildingMaterial, brick);
    EXPECT_EQ(stored->skins[0].thickness, 0.3);
    ASSERT_EQ(stored->skinLines.size(), 2u);
    EXPECT_EQ(stored->skinLines[0].lineType, 1);
    EXPECT_EQ(stored->skinLines[1].pen, 6);
}

TEST_F(Attributes, CompositeRefusals) {
    const API_AttributeIndex brick = HostTesting::AddBuildingMaterial(u"Brick");
    struct Case {
        const char* what;
        Int16 count;
        std::vector<API_CWallComponent> skins;
        size_t lines;
        API_AttributeIndex lineType;
        GSErrCode expected;
    };
    // Each refused case breaks one rule and keeps the others. With a count of 2, for example,
    // there are three lines, as required, so only the missing second skin is wrong. The last case
    // shows that building material 0 stands for none and is accepted.
    const Case cases[] = {
        {"no skins", 0, {}, 1, 0, APIERR_BADPARS},
        {"fewer skins than counted", 2, {{brick, 1, 0, 0.1}}, 3, 0, APIERR_BADPARS},
        {"as many lines as skins", 1, {{brick, 1, 0, 0.1}}, 1, 0, APIERR_BADPARS},
        {"a building material that does not exist", 1, {{brick + 1, 1, 0, 0.1}}, 2, 0, APIERR_BADINDEX},
        {"a line type that does not exist", 1, {{brick, 1, 0, 0.1}}, 2, 2, APIERR_BADINDEX},
        {"a skin without building material", 1, {{0, 1, 0, 0.1}}, 2, 1, NoError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's text makes the name unique, so a composite created by one case could not
        // cause a duplicate name in another.
        GS::UniString name(GS::UniString(u"Wall ") + GS::UniString(c.what));
        API_Attribute composite = Record(API_CompWallID, &name);
        composite.compWall.componentCount = c.count;
        API_AttributeDefExt defs{};
        // Without skins the handle stays null, which is how a caller with nothing to pass would
        // leave it.
        if (!c.skins.empty())
            defs.cwall_compItems = HandleOf(c.skins);
        std::vector<API_CWallLineComponent> lines(c.lines);
        // The type goes into the last line, so a check that looked only at the first would miss
        // it. Calling back() needs at least one line, which holds for all the cases.
        lines.back().lineType = c.lineType;
        defs.cwall_compLItems = HandleOf(lines);
        EXPECT_EQ(InCommand([&] { return ACAPI_Attribute_CreateExt(&composite, &defs); }), c.expected);
        ACAPI_DisposeAttrDefsHdlsExt(&defs);
    }
}

TEST_F(Attributes, ZoneCategoryParametersAreCopiedWithTheirArrays) {
    API_AddParType parameters[2] = {};
    parameters[0].typeID = APIParT_Length;
    parameters[0].value.real = 1.5;
    parameters[1].typeID = APIParT_RealNum;
    parameters[1].typeMod = API_ParArray;
    // The dimensions give the number of values: 2 times 1 matches the two doubles in the handle.
    parameters[1].dim1 = 2;
    parameters[1].dim2 = 1;
    parameters[1].value.array = reinterpret_cast<GSHandle>(HandleOf(std::vector<double>{4, 5}));
    GS::UniString name(u"Office");
    API_Attribute category = Record(API_ZoneCatID, &name);
    API_AttributeDefExt defs{};
    // The parameter records are copied bytewise, so the new block refers to the same array handle;
    // it must be released once, through the dispose call.
    defs.zone_addParItems = HandleOf(std::vector<API_AddParType>(parameters, parameters + 2));
    ASSERT_EQ(InCommand([&] { return ACAPI_Attribute_CreateExt(&category, &defs); }), NoError);
    ACAPI_DisposeAttrDefsHdlsExt(&defs); // releases the arrays too

    API_AttributeDefExt read{};
    ASSERT_EQ(ACAPI_Attribute_GetDefExt(API_ZoneCatID, category.header.index, &read), NoError);
    auto readParameters = RecordsOf(read.zone_addParItems);
    ASSERT_EQ(readParameters.size(), 2u);
    EXPECT_EQ(readParameters[0].value.real, 1.5);
    // The values come from the project's own copy, as the caller's array was released before the
    // reading.
    EXPECT_EQ(RecordsOf(reinterpret_cast<double**>(readParameters[1].value.array)),
              (std::vector<double>{4, 5}));
    ACAPI_DisposeAttrDefsHdlsExt(&read);
}

TEST_F(Attributes, ASurfaceMaterialWithATextureComesWithItsLocation) {
    auto textured = HostTesting::NewAttribute(API_MaterialID, u"Oak");
    std::u16string texture = u"Oak.jpg";
    std::copy(texture.begin(), texture.end(), textured.record.material.texture.name);
    const API_AttributeIndex oak = HostTesting::AddAttribute(textured);
    const API_AttributeIndex plain = HostTesting::AddSurfaceMaterial(u"Plain");

    API_Attribute material = Record(API_MaterialID, nullptr);
    material.header.index = oak;
    ASSERT_EQ(ACAPI_Attribute_Get(&material), NoError);
    ASSERT_NE(material.material.texture.fileLoc, nullptr);
    // The location is allocated by the call and belongs to the caller, and disposing of definition
    // handles is not involved here.
    delete material.material.texture.fileLoc;

    // A fresh record also drops the pointer just deleted; otherwise the null check below could
    // meet the old address.
    material = Record(API_MaterialID, nullptr);
    material.header.index = plain;
    ASSERT_EQ(ACAPI_Attribute_Get(&material), NoError);
    EXPECT_EQ(material.material.texture.fileLoc, nullptr);
}

TEST_F(Attributes, InjectedFaultsAndTheCallLog) {
    // The key has the form of the call log, the type number and then the name; 6 is
    // API_MaterialID. The fault therefore meets Glass and spares Stone.
    Host::InjectFault("ACAPI_Attribute_CreateExt", "6 Glass", APIERR_GENERAL);
    GS::UniString glass(u"Glass"), stone(u"Stone");
    API_Attribute first = Record(API_MaterialID, &glass);
    API_Attribute second = Record(API_MaterialID, &stone);
    InCommand([&] {
        EXPECT_EQ(ACAPI_Attribute_CreateExt(&first, nullptr), APIERR_GENERAL);
        EXPECT_EQ(ACAPI_Attribute_CreateExt(&second, nullptr), NoError);
        return 0;
    });
    // The log holds the failed call as well, while the project below has only the material that
    // was created.
    EXPECT_EQ(CallsOf("ACAPI_Attribute_CreateExt"), (std::vector<std::string>{"6 Glass", "6 Stone"}));
    EXPECT_EQ(HostTesting::AttributeNames(API_MaterialID), (std::vector<std::u16string>{u"Stone"}));
}

} // namespace
