/*
 * Drives the toolbox, default-setting and lookup helpers against the simulated host, then reads
 * the host's own state and its list of received calls to see what each helper did. The structure
 * tests share one round trip: a Structure is written into an element record, the helper changes
 * the tool default or placed element, and the record is read back into a Structure for comparison.
 * Calls that change the host run through InCommand, because outside a command the host refuses
 * them. Call counts show where a helper stopped, which the stored values alone cannot tell.
 */
#include "zelkon/ac/interop/HostUtilities.hpp"

#include "zelkon/Strings.hpp"

#include "host/src/Elements.hpp"
#include "host/src/Environment.hpp"
#include "host/src/GuidGenerator.hpp"
#include "host/src/LibParts.hpp"
#include "host/src/ZeroedRecord.hpp"
#include "host/testing/AttributeBuilders.hpp"
#include "host/testing/HostTest.hpp"

#include <cstring>
#include <fstream>

namespace {

using namespace zelkon::ac::interop;
using zelkon::ZelkonException;
using zelkon::ac::GDLParameter;

class HostUtilities : public HostTesting::HostTest {};

// The structure fields of walls, slabs, roofs and shells.
struct Structure {
    Int32 kind;
    Int32 composite;
    Int32 material;
    double thickness;
    // Exact comparison of the thickness is intended: the value is only copied in and out, never
    // computed, so 0.25 must come back as exactly 0.25.
    bool operator==(const Structure& o) const {
        return kind == o.kind && composite == o.composite && material == o.material &&
               thickness == o.thickness;
    }
};

// GoogleTest picks this operator up to print both values when a comparison fails; without it a
// mismatch would show as raw bytes.
std::ostream& operator<<(std::ostream& out, const Structure& s) {
    return out << "{kind " << s.kind << ", composite " << s.composite << ", material " << s.material
               << ", thickness " << s.thickness << "}";
}

// Passes fn the part of the element that holds the structure fields, chosen by header.typeID, so
// the type must be set first. The parts are of different types, hence callers pass a generic
// lambda.
template <typename Fn> void WithStructure(API_Element& element, Fn fn) {
    switch (element.header.typeID) {
    case API_WallID:
        return fn(element.wall);
    case API_SlabID:
        return fn(element.slab);
    // Roofs and shells keep these fields one level deeper, in their shellBase, while walls and
    // slabs have them directly.
    case API_RoofID:
        return fn(element.roof.shellBase);
    case API_ShellID:
        return fn(element.shell.shellBase);
    default:
        // Marks the test as failed and returns without calling fn, so StructureOf then yields an
        // all-zero Structure.
        FAIL() << "no structure for type " << element.header.typeID;
    }
}

// Takes a copy because WithStructure needs a modifiable element; this also lets callers pass
// constant records.
Structure StructureOf(API_Element element) {
    Structure s{};
    WithStructure(element, [&](auto& r) {
        s = {r.modelElemStructureType, r.composite, r.buildingMaterial, r.thickness};
    });
    return s;
}

API_Element WithStructureFields(API_ElemTypeID type, Structure s) {
    API_Element element = Host::Zeroed<API_Element>();
    // Must come before WithStructure, which switches on it; the zeroed record alone would name no
    // structured type.
    element.header.typeID = type;
    WithStructure(element, [&](auto& r) {
        r.modelElemStructureType = API_ModelElemStructureType(s.kind);
        r.composite = s.composite;
        r.buildingMaterial = s.material;
        r.thickness = s.thickness;
    });
    return element;
}

const API_ElemTypeID structureTypes[] = {API_WallID, API_SlabID, API_RoofID, API_ShellID};
// Starting values for the structure tests. No case passes 3, 4 or 0.25 as its new value, so a
// field that was left alone can be told from one that was written.
const Structure before{API_BasicStructure, 3, 4, 0.25};

TEST_F(HostUtilities, ToolboxSelectsAndOpensTheToolOfTheType) {
    for (API_ElemTypeID type : {API_WallID, API_ObjectID, API_ShellID}) {
        SCOPED_TRACE(type);
        SelectToolbox(type);
        EXPECT_TRUE(Host::Toolbox().anySelected);
        EXPECT_EQ(Host::Toolbox().selected.typeID, type);
        EXPECT_EQ(Host::Toolbox().selected.variationID, APIVarId_Generic);
        OpenToolSettingsDialog(type);
        ASSERT_FALSE(Host::Toolbox().settingsDialogs.empty());
        EXPECT_EQ(Host::Toolbox().settingsDialogs.back().typeID, type);
        EXPECT_EQ(Host::Toolbox().settingsDialogs.back().variationID, APIVarId_Generic);
    }
    // One dialog for each of the three types, so selecting a tool does not open a dialog by
    // itself.
    EXPECT_EQ(Host::Toolbox().settingsDialogs.size(), 3u);

    // Host errors from either call must not escape: both helpers return nothing and are expected
    // not to throw.
    Host::InjectFault("ACAPI_Environment", "", APIERR_GENERAL);
    Host::InjectFault("ACAPI_Interface", "", APIERR_GENERAL);
    EXPECT_NO_THROW(SelectToolbox(API_SlabID));
    EXPECT_NO_THROW(OpenToolSettingsDialog(API_SlabID));
}

TEST_F(HostUtilities, DefaultStructureOfEachStructuredTool) {
    // The kind decides which field takes the index. Composite and profile both put it in the
    // composite field and ignore the thickness: index 7 with 0.5 gives composite 7, while material
    // 4 and thickness 0.25 stay. Basic puts it in the material field and takes the thickness too:
    // index 12 with 0.3 leaves composite 3. The index -2 must keep its sign in the wider field.
    struct Case {
        API_ModelElemStructureType kind;
        Int16 index;
        double thickness;
        Structure expected; // from `before`
    } cases[] = {
        {API_CompositeStructure, 7, 0.5, {API_CompositeStructure, 7, 4, 0.25}},
        {API_CompositeStructure, -2, 0, {API_CompositeStructure, -2, 4, 0.25}},
        {API_ProfileStructure, 9, 0.5, {API_ProfileStructure, 9, 4, 0.25}},
        {API_BasicStructure, 12, 0.3, {API_BasicStructure, 3, 12, 0.3}},
    };
    for (API_ElemTypeID type : structureTypes)
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "type " << type << ", kind " << c.kind << ", index " << c.index);
            // Reset for every case, since the defaults persist in the host and the previous case
            // has just changed them.
            Host::ToolDefaults(type, APIVarId_Generic) = WithStructureFields(type, before);
            InCommand([&] { ChangeDefaultStructure(type, c.kind, c.index, c.thickness); });
            EXPECT_EQ(StructureOf(Host::ToolDefaults(type, APIVarId_Generic)), c.expected);
        }
}

TEST_F(HostUtilities, DefaultStructureOfAnotherToolChangesNothing) {
    API_Element object = Host::Zeroed<API_Element>();
    object.header.typeID = API_ObjectID;
    object.object.libInd = 5;
    object.object.xRatio = 1.5;
    Host::ToolDefaults(API_ObjectID, APIVarId_Generic) = object;
    InCommand([] { ChangeDefaultStructure(API_ObjectID, API_CompositeStructure, 7, 0); });
    // The defaults are still written back once for a tool without a structure; what matters is
    // that the record goes back with its values intact.
    EXPECT_EQ(CallsOf("ACAPI_Element_ChangeDefaults").size(), 1u);
    const API_Element& after = Host::ToolDefaults(API_ObjectID, APIVarId_Generic);
    EXPECT_EQ(after.object.libInd, 5);
    EXPECT_EQ(after.object.xRatio, 1.5);
}

TEST_F(HostUtilities, DefaultStructureStopsWhenTheDefaultsCannotBeRead) {
    Host::ToolDefaults(API_WallID, APIVarId_Generic) = WithStructureFields(API_WallID, before);
    Host::InjectFault("ACAPI_Element_GetDefaults", "", APIERR_GENERAL);
    // The read error is the return value, and no change call follows, so a record that was never
    // filled cannot overwrite the defaults.
    EXPECT_EQ(InCommand([] { return ChangeDefaultStructure(API_WallID, API_CompositeStructure, 7, 0); }),
              APIERR_GENERAL);
    EXPECT_TRUE(CallsOf("ACAPI_Element_ChangeDefaults").empty());
    EXPECT_EQ(StructureOf(Host::ToolDefaults(API_WallID, APIVarId_Generic)), before);
    // The refusal outside a command is handed back, not thrown.
    EXPECT_EQ(ChangeDefaultStructure(API_WallID, API_CompositeStructure, 7, 0), APIERR_REFUSEDCMD);
    EXPECT_EQ(StructureOf(Host::ToolDefaults(API_WallID, APIVarId_Generic)), before);
}

TEST_F(HostUtilities, ElementStructureOfAPlacedElementOfThatType) {
    const API_Guid wall = Host::PlaceElement(WithStructureFields(API_WallID, before));
    const API_Guid slab = Host::PlaceElement(WithStructureFields(API_SlabID, before));
    const API_Guid roof = Host::PlaceElement(WithStructureFields(API_RoofID, before));

    InCommand([&] {
        // The thickness 0.9 is dropped for a composite, so the wall keeps 0.25, whereas the basic
        // roof below takes its 0.4.
        EXPECT_EQ(ChangeElementStructure(API_WallID, wall, API_CompositeStructure, 8, 0.9), NoError);
        EXPECT_EQ(ChangeElementStructure(API_RoofID, roof, API_BasicStructure, 11, 0.4), NoError);
        // Another type is left alone; an element the host does not have is its refusal.
        EXPECT_EQ(ChangeElementStructure(API_WallID, slab, API_CompositeStructure, 8, 0), NoError);
        EXPECT_EQ(ChangeElementStructure(API_WallID, Host::NewGuid(), API_CompositeStructure, 8, 0),
                  APIERR_BADID);
    });
    EXPECT_EQ(StructureOf(*Host::FindElement(wall)), (Structure{API_CompositeStructure, 8, 4, 0.25}));
    EXPECT_EQ(StructureOf(*Host::FindElement(roof)), (Structure{API_BasicStructure, 3, 11, 0.4}));
    EXPECT_EQ(StructureOf(*Host::FindElement(slab)), before);
    // Only the wall and the roof were changed. The slab passed as a wall returns NoError without a
    // change call, so NoError does not prove that something was modified.
    EXPECT_EQ(CallsOf("ACAPI_Element_Change").size(), 2u);
}

TEST_F(HostUtilities, DefaultLibPartWithItsSizes) {
    const Int32 part = Host::AddLibPart({u"Chair.gsm", "/Library/Chair.gsm", 0.6, 0.8, {}, u"Chair"});
    for (API_ElemTypeID type : {API_WindowID, API_DoorID, API_SkylightID, API_ObjectID}) {
        SCOPED_TRACE(type);
        InCommand([&] { ChangeDefaultLibPart(type, part); });
        const API_Element& defaults = Host::ToolDefaults(type, APIVarId_Generic);
        // An object takes the part's sizes 0.6 and 0.8 as its x and y ratios; the three opening
        // types take them as width and height.
        if (type == API_ObjectID) {
            EXPECT_EQ(defaults.object.libInd, part);
            EXPECT_EQ(defaults.object.xRatio, 0.6);
            EXPECT_EQ(defaults.object.yRatio, 0.8);
        } else {
            // Each opening type keeps its openingBase in a different member of the element, so the
            // type must pick the member that is read.
            const API_OpeningBaseType& opening = type == API_WindowID ? defaults.window.openingBase
                                                 : type == API_DoorID ? defaults.door.openingBase
                                                                      : defaults.skylight.openingBase;
            EXPECT_EQ(opening.libInd, part);
            EXPECT_EQ(opening.width, 0.6);
            EXPECT_EQ(opening.height, 0.8);
        }
    }
    // One release per call: each of the four changes must dispose of the parameter handle it
    // received, or the handle would leak.
    EXPECT_EQ(CallsOf("ACAPI_DisposeAddParHdl").size(), 4u);
}

TEST_F(HostUtilities, DefaultLibPartOfTheLabelToolIsASymbolLabelWithoutSizes) {
    const Int32 part = Host::AddLibPart({u"Tag.gsm", "/Library/Tag.gsm", 0.6, 0.8, {}, u"Tag"});
    InCommand([&] { ChangeDefaultLibPart(API_LabelID, part); });
    // Label defaults are kept per variation. The part goes to the symbol variation, and the last
    // check shows that the generic one keeps libInd 0.
    const API_Element& symbol = Host::ToolDefaults(API_LabelID, APIVarId_Symb);
    EXPECT_EQ(symbol.label.labelClass, APILblClass_Symbol);
    EXPECT_EQ(symbol.label.libInd, part);
    EXPECT_EQ(Host::ToolDefaults(API_LabelID, APIVarId_Generic).label.libInd, 0);
}

TEST_F(HostUtilities, DefaultLibPartStopsAtAnUnknownPartAndIgnoresOtherTools) {
    // No library part has been added yet, so 42 is unknown and the helper stops before writing
    // defaults.
    InCommand([] { ChangeDefaultLibPart(API_ObjectID, 42); });
    EXPECT_TRUE(CallsOf("ACAPI_Element_ChangeDefaults").empty());
    EXPECT_EQ(Host::ToolDefaults(API_ObjectID, APIVarId_Generic).object.libInd, 0);

    const Int32 part = Host::AddLibPart({u"Chair.gsm", "/Library/Chair.gsm", 0.6, 0.8, {}, u"Chair"});
    Host::ToolDefaults(API_WallID, APIVarId_Generic) = WithStructureFields(API_WallID, before);
    InCommand([&] { ChangeDefaultLibPart(API_WallID, part); });
    // This single call comes from the wall, as the unknown part above made none. The wall's
    // defaults are written back unchanged.
    EXPECT_EQ(CallsOf("ACAPI_Element_ChangeDefaults").size(), 1u);
    EXPECT_EQ(StructureOf(Host::ToolDefaults(API_WallID, APIVarId_Generic)), before);
}

TEST_F(HostUtilities, LibPartIdSearchesTheNameWithItsExtension) {
    Host::AddLibPart({u"Chair.gsm", "/Library/Chair.gsm", 0, 0, {}, u"Chair"});
    Host::AddLibPart({u"Szék ünnepi.gsm", "/Library/Szék ünnepi.gsm", 0, 0, {}, u"Szék ünnepi"});
    // 251 letters and the four characters of the extension make 255, the longest name accepted;
    // one more letter is rejected in the next test.
    const std::u16string longest(251, u'x');
    const Int32 longPart = Host::AddLibPart({longest + u".gsm", "/Library/long.gsm", 0, 0, {}, longest});

    EXPECT_EQ(GetLibPartId(u"Szék ünnepi"), 2);
    EXPECT_EQ(GetLibPartId(u"Chair"), 1);
    // The extension is added in any case, so this looks for Chair.gsm.gsm and finds nothing. Zero
    // means not found, and the letter case has to match as well.
    EXPECT_EQ(GetLibPartId(u"Chair.gsm"), 0);
    EXPECT_EQ(GetLibPartId(u"chair"), 0);
    EXPECT_EQ(GetLibPartId(longest), longPart);
    // The first recorded search belongs to the first lookup above and shows that the extension was
    // appended to the name.
    EXPECT_EQ(CallsOf("ACAPI_LibPart_Search").at(0), "Szék ünnepi.gsm");
}

TEST_F(HostUtilities, LibPartIdOfATooLongNameThrowsBeforeTheSearch) {
    try {
        // 252 letters plus the extension come to 256 characters, which leaves no room for the
        // closing zero. The name must be refused, not cut short, since a shortened name could
        // match another part.
        GetLibPartId(std::u16string(252, u'x'));
        FAIL() << "no exception";
    } catch (const ZelkonException& e) {
        EXPECT_STREQ(e.what(), "CopyString: limit exceeded!");
    }
    EXPECT_TRUE(CallsOf("ACAPI_LibPart_Search").empty());
}

TEST_F(HostUtilities, ExistingAttributeByTypeAndExactName) {
    HostTesting::AddAttribute(HostTesting::NewAttribute(API_CompWallID, u"Corvane Fal 30"));
    HostTesting::AddAttribute(HostTesting::NewAttribute(API_CompWallID, u"Hőszigetelt födém"));
    HostTesting::AddFill(u"Brick");
    // A match needs the right type and the exact letters: Brick exists only as a fill, so it is
    // not found among the composites. The empty and the 300-letter name give false instead of an
    // exception.
    struct Case {
        API_AttrTypeID type;
        std::u16string name;
        bool exists;
    } cases[] = {
        {API_CompWallID, u"Corvane Fal 30", true},
        {API_CompWallID, u"Hőszigetelt födém", true},
        {API_FilltypeID, u"Brick", true},
        {API_CompWallID, u"corvane fal 30", false},
        {API_CompWallID, u"Brick", false},
        {API_FilltypeID, u"Corvane Fal 30", false},
        {API_CompWallID, u"", false},
        {API_CompWallID, std::u16string(300, u'x'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(zelkon::S(c.name));
        EXPECT_EQ(IsExistingAttribute(c.type, c.name), c.exists);
    }
}

TEST_F(HostUtilities, ExistingAttributeNameMustFitTheNarrowField) {
    // 127 two-byte letters and one byte: 255 bytes of UTF-8 fit with the zero, 257 do not.
    const std::u16string fits = std::u16string(127, u'ő') + u"x";
    // This attribute is added to the host as well, so the false below comes from the length of the
    // name and not from its absence.
    const std::u16string tooLong = std::u16string(128, u'ő') + u"x";
    HostTesting::AddAttribute(HostTesting::NewAttribute(API_CompWallID, fits));
    HostTesting::AddAttribute(HostTesting::NewAttribute(API_CompWallID, tooLong));
    EXPECT_TRUE(IsExistingAttribute(API_CompWallID, fits));
    // Counted before the call so that the next check can show that an overlong name is turned down
    // without asking the host.
    const auto searches = CallsOf("ACAPI_Attribute_Search").size();
    EXPECT_FALSE(IsExistingAttribute(API_CompWallID, tooLong));
    EXPECT_EQ(CallsOf("ACAPI_Attribute_Search").size(), searches);

    // A search error also reads as false, even though the attribute exists; callers cannot tell an
    // absent attribute from a failed search.
    Host::InjectFault("ACAPI_Attribute_Search", "", APIERR_GENERAL);
    EXPECT_FALSE(IsExistingAttribute(API_CompWallID, fits));
}

} // namespace
