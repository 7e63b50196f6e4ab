#include "ACAPinc.h"
#include "host/src/Environment.hpp"
#include "host/src/GuidGenerator.hpp"
#include "host/src/ZeroedRecord.hpp"
#include "host/testing/AttributeBuilders.hpp"
#include "host/testing/HostTest.hpp"
#include "host/testing/ProjectBuilders.hpp"

#include <cstring>
#include <functional>
#include <vector>

namespace {

using namespace HostTesting;

class ElementsTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        API_Element wall = NewElement(API_WallID);
        wall.wall.composite = 3;
        wall.wall.buildingMaterial = 7;
        wall.wall.thickness = 0.3;
        SetToolDefaults(wall);
    }
};

// With a memo, every pointer of it is the host's answer: handles of what the tool's defaults
// have (a zone its stamp's parameters), nullptr for the rest; a refused call touches nothing.
TEST_F(ElementsTest, DefaultsBringTheirMemo) {
    const Int32 stamp = AddLibPart(u"Stamp.gsm", 0, 0, {NumberParam("size", APIParT_Length, 2.5)});
    API_Element zone = NewElement(API_ZoneID);
    zone.zone.libInd = stamp;
    SetToolDefaults(zone);
    Host::ElementMemoData text;
    text.text = "Default";
    SetToolDefaultMemo(API_TextID, text);
    Host::ElementMemoData line;
    line.coords = {{-1, 0}, {0, 0}, {1, 1}};
    line.subPolyEnds = {0, 2};
    SetToolDefaultMemo(API_PolyLineID, line);

    API_ElementMemo stray;
    std::memset(static_cast<void*>(&stray), Host::UnclearedByte, sizeof stray);
    const auto Defaults = [&](API_ElemTypeID type) {
        API_Element element = NewElement(type);
        API_ElementMemo memo = stray;
        EXPECT_EQ(ACAPI_Element_GetDefaults(&element, &memo), NoError);
        return memo;
    };
    auto Handle = [](auto** handle) { return reinterpret_cast<GSHandle>(handle); };

    API_ElementMemo wallMemo = Defaults(API_WallID);
    const API_ElementMemo none{};
    EXPECT_EQ(std::memcmp(&wallMemo, &none, sizeof wallMemo), 0);

    API_ElementMemo textMemo = Defaults(API_TextID);
    ASSERT_NE(textMemo.textContent, nullptr);
    EXPECT_EQ(std::string(*textMemo.textContent, BMGetHandleSize(Handle(textMemo.textContent))),
              std::string("Default", 8));
    EXPECT_EQ(textMemo.coords, nullptr);
    ACAPI_DisposeElemMemoHdls(&textMemo);

    API_ElementMemo lineMemo = Defaults(API_PolyLineID);
    ASSERT_NE(lineMemo.coords, nullptr);
    EXPECT_EQ(BMGetHandleSize(Handle(lineMemo.coords)), GSSize(3 * sizeof(API_Coord)));
    EXPECT_DOUBLE_EQ((*lineMemo.coords)[2].y, 1);
    EXPECT_EQ((*lineMemo.pends)[1], 2);
    EXPECT_EQ(lineMemo.parcs, nullptr);
    ACAPI_DisposeElemMemoHdls(&lineMemo);

    API_Element object = NewElement(API_ObjectID);
    object.object.libInd = stamp;
    SetToolDefaults(object);
    for (API_ElemTypeID type : {API_ZoneID, API_ObjectID}) {
        SCOPED_TRACE(type);
        API_ElementMemo partMemo = Defaults(type);
        ASSERT_NE(partMemo.params, nullptr);
        EXPECT_EQ(BMGetHandleSize(Handle(partMemo.params)), GSSize(sizeof(API_AddParType)));
        EXPECT_STREQ((*partMemo.params)[0].name, "size");
        EXPECT_DOUBLE_EQ((*partMemo.params)[0].value.real, 2.5);
        ACAPI_DisposeElemMemoHdls(&partMemo);
    }

    Host::InjectFault("ACAPI_Element_GetDefaults", "", APIERR_GENERAL);
    API_Element refused = NewElement(API_TextID);
    API_ElementMemo untouched = stray;
    EXPECT_EQ(ACAPI_Element_GetDefaults(&refused, &untouched), APIERR_GENERAL);
    EXPECT_EQ(std::memcmp(&untouched, &stray, sizeof stray), 0);
    EXPECT_TRUE(Host::LiveBlocks().empty());
}

TEST_F(ElementsTest, DefaultsAreReadByTypeAndVariation) {
    API_Element element = Host::Zeroed<API_Element>();
    element.header.typeID = API_WallID;
    API_ElementMemo memo{};
    ASSERT_EQ(ACAPI_Element_GetDefaults(&element, &memo), NoError);
    EXPECT_EQ(element.header.typeID, API_WallID);
    EXPECT_EQ(element.wall.buildingMaterial, 7);
    EXPECT_DOUBLE_EQ(element.wall.thickness, 0.3);
    EXPECT_EQ(memo.params, nullptr);
    EXPECT_EQ(ACAPI_DisposeElemMemoHdls(&memo), NoError);

    API_Element label = NewElement(API_LabelID, APIVarId_Symb);
    EXPECT_EQ(ACAPI_Element_GetDefaults(&label, nullptr), NoError);
    API_Element unknown = NewElement(API_WallID, APIVarId_Symb);
    EXPECT_EQ(ACAPI_Element_GetDefaults(&unknown, nullptr), APIERR_BADELEMENTTYPE);
    API_Element zombie = NewElement(API_ZombieElemID);
    EXPECT_EQ(ACAPI_Element_GetDefaults(&zombie, nullptr), APIERR_BADELEMENTTYPE);
}

TEST_F(ElementsTest, ChangeDefaultsWritesOnlyTheMaskedFields) {
    struct Case {
        API_ElemTypeID type;
        void (*fill)(API_Element&, API_Element&); // record and mask
        void (*check)(const API_Element&);
        GSErrCode answer = NoError;
    };
    const Case cases[] = {
        {API_WallID,
         [](API_Element& e, API_Element& m) {
             e.wall.modelElemStructureType = API_CompositeStructure;
             e.wall.composite = 12;
             e.wall.thickness = 9; // not marked
             ACAPI_ELEMENT_MASK_SET(m, wall.modelElemStructureType);
             ACAPI_ELEMENT_MASK_SET(m, wall.composite);
         },
         [](const API_Element& d) {
             EXPECT_EQ(d.wall.modelElemStructureType, API_CompositeStructure);
             EXPECT_EQ(d.wall.composite, 12);
             EXPECT_EQ(d.wall.buildingMaterial, 7);
             EXPECT_DOUBLE_EQ(d.wall.thickness, 0.3);
         }},
        {API_RoofID,
         [](API_Element& e, API_Element& m) {
             e.roof.shellBase.buildingMaterial = -2;
             e.roof.shellBase.thickness = 0.25;
             ACAPI_ELEMENT_MASK_SET(m, roof.shellBase.buildingMaterial);
             ACAPI_ELEMENT_MASK_SET(m, roof.shellBase.thickness);
         },
         [](const API_Element& d) {
             EXPECT_EQ(d.roof.shellBase.buildingMaterial, -2);
             EXPECT_DOUBLE_EQ(d.roof.shellBase.thickness, 0.25);
             EXPECT_EQ(d.roof.shellBase.composite, 0);
         }},
        {API_WindowID,
         [](API_Element& e, API_Element& m) {
             e.window.openingBase.libInd = 4;
             e.window.openingBase.width = 1.2;
             e.window.openingBase.height = 1.5;
             ACAPI_ELEMENT_MASK_SET(m, window.openingBase.libInd);
             ACAPI_ELEMENT_MASK_SET(m, window.openingBase.height);
         },
         [](const API_Element& d) {
             EXPECT_EQ(d.window.openingBase.libInd, 4);
             EXPECT_DOUBLE_EQ(d.window.openingBase.width, 0);
             EXPECT_DOUBLE_EQ(d.window.openingBase.height, 1.5);
         }},
        // A change that marks nothing is refused, not answered with success.
        {API_ObjectID, [](API_Element& e, API_Element&) { e.object.libInd = 5; },
         [](const API_Element& d) { EXPECT_EQ(d.object.libInd, 0); }, APIERR_BADPARS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Host::ElemTypeName(c.type));
        API_Element element = NewElement(c.type);
        ASSERT_EQ(ACAPI_Element_GetDefaults(&element, nullptr), NoError);
        API_Element mask = Host::Zeroed<API_Element>();
        c.fill(element, mask);
        EXPECT_EQ(InCommand([&] { return ACAPI_Element_ChangeDefaults(&element, nullptr, &mask); }),
                  c.answer);
        c.check(ToolDefaultsOf(c.type));
    }
    // The object's defaults were not changed: nothing was marked.
    using Tool = std::pair<API_ElemTypeID, API_ElemVariationID>;
    EXPECT_EQ(Host::ChangedDefaults(),
              (std::vector<Tool>{{API_WallID, 0}, {API_RoofID, 0}, {API_WindowID, 0}}));
}

TEST_F(ElementsTest, TheSymbolLabelVariationHasDefaultsOfItsOwn) {
    API_Element label = NewElement(API_LabelID);
    ASSERT_EQ(ACAPI_Element_GetDefaults(&label, nullptr), NoError);
    API_Element mask = Host::Zeroed<API_Element>();
    label.header.variationID = APIVarId_Symb;
    label.label.labelClass = APILblClass_Symbol;
    label.label.libInd = 9;
    ACAPI_ELEMENT_MASK_SET(mask, header.typeID);
    ACAPI_ELEMENT_MASK_SET(mask, header.variationID);
    ACAPI_ELEMENT_MASK_SET(mask, label.labelClass);
    ACAPI_ELEMENT_MASK_SET(mask, label.libInd);
    EXPECT_EQ(InCommand([&] { return ACAPI_Element_ChangeDefaults(&label, nullptr, &mask); }), NoError);
    EXPECT_EQ(ToolDefaultsOf(API_LabelID, APIVarId_Symb).label.libInd, 9);
    EXPECT_EQ(ToolDefaultsOf(API_LabelID, APIVarId_Symb).label.labelClass, APILblClass_Symbol);
    EXPECT_EQ(ToolDefaultsOf(API_LabelID).label.libInd, 0);
}

TEST_F(ElementsTest, ProjectChangesOutsideACommandAreRefused) {
    API_Element element = NewElement(API_WallID);
    API_Element mask = Host::Zeroed<API_Element>();
    ACAPI_ELEMENT_MASK_SETFULL(mask);
    element.wall.composite = 99;
    EXPECT_EQ(ACAPI_Element_ChangeDefaults(&element, nullptr, &mask), APIERR_REFUSEDCMD);
    API_Guid guid = PlaceElement(NewElement(API_WallID));
    element.header.guid = guid;
    EXPECT_EQ(ACAPI_Element_Change(&element, &mask, nullptr, 0, true), APIERR_REFUSEDCMD);
    EXPECT_EQ(ToolDefaultsOf(API_WallID).wall.composite, 3);
    EXPECT_EQ(ElementOf(guid).wall.composite, 0);
    EXPECT_TRUE(Host::ChangedDefaults().empty());

    Host::SetChangePolicy(Host::ChangePolicy::OnlyUndoable);
    EXPECT_EQ(InCommand([&] { return ACAPI_Element_Change(&element, &mask, nullptr, 0, true); }),
              APIERR_REFUSEDCMD);
    Host::CommandScope undoable(true);
    EXPECT_EQ(ACAPI_Element_Change(&element, &mask, nullptr, 0, true), NoError);
    EXPECT_EQ(ElementOf(guid).wall.composite, 99);
}

TEST_F(ElementsTest, PlacedElementsAreReadAndChangedByGuid) {
    API_Element slab = NewElement(API_SlabID);
    slab.slab.thickness = 0.2;
    API_Guid first = PlaceElement(slab);
    API_Guid second = PlaceElement(NewElement(API_WallID));
    ASSERT_NE(first, second);
    ASSERT_EQ(Host::PlacedElements().size(), 2u);
    EXPECT_EQ(Host::PlacedElements()[0].header.guid, first);

    API_Element read = Host::Zeroed<API_Element>();
    read.header.guid = first;
    ASSERT_EQ(ACAPI_Element_Get(&read), NoError);
    EXPECT_EQ(read.header.typeID, API_SlabID);
    EXPECT_DOUBLE_EQ(read.slab.thickness, 0.2);

    API_Element mask = Host::Zeroed<API_Element>();
    read.slab.modelElemStructureType = API_CompositeStructure;
    read.slab.composite = 4;
    read.slab.thickness = 5;
    ACAPI_ELEMENT_MASK_SET(mask, slab.modelElemStructureType);
    ACAPI_ELEMENT_MASK_SET(mask, slab.composite);
    EXPECT_EQ(InCommand([&] { return ACAPI_Element_Change(&read, &mask, nullptr, 0, true); }), NoError);
    EXPECT_EQ(ElementOf(first).slab.composite, 4);
    EXPECT_DOUBLE_EQ(ElementOf(first).slab.thickness, 0.2);

    // A record of another type than the element's is refused.
    API_Element wrong = NewElement(API_WallID);
    wrong.header.guid = first;
    EXPECT_EQ(InCommand([&] { return ACAPI_Element_Change(&wrong, &mask, nullptr, 0, true); }),
              APIERR_BADPARS);

    API_Element missing = Host::Zeroed<API_Element>();
    missing.header.guid = Host::NewGuid();
    EXPECT_EQ(ACAPI_Element_Get(&missing), APIERR_BADID);
}

TEST_F(ElementsTest, ToolboxSelectionAndSettingsDialogsAreRecorded) {
    API_ToolBoxItem wall{};
    wall.typeID = API_WallID;
    API_ToolBoxItem object{};
    object.typeID = API_ObjectID;
    EXPECT_EQ(ACAPI_Environment(APIEnv_SelectToolBoxItemID, &wall), NoError);
    EXPECT_EQ(ACAPI_Environment(APIEnv_SelectToolBoxItemID, &object), NoError);
    EXPECT_EQ(ACAPI_Interface(APIIo_SettingsDialogID, &object), NoError);
    EXPECT_EQ(ACAPI_Interface(APIIo_SettingsDialogID, &wall), NoError);

    const Host::ToolboxState& toolbox = Host::Toolbox();
    EXPECT_TRUE(toolbox.anySelected);
    EXPECT_EQ(toolbox.selected.typeID, API_ObjectID);
    ASSERT_EQ(toolbox.settingsDialogs.size(), 2u);
    EXPECT_EQ(toolbox.settingsDialogs[0].typeID, API_ObjectID);
    EXPECT_EQ(toolbox.settingsDialogs[1].typeID, API_WallID);
    EXPECT_EQ(CallsOf("ACAPI_Environment"), (std::vector<std::string>{"STBX", "STBX"}));

    API_ToolBoxItem bad{};
    bad.typeID = API_ElemTypeID(999);
    EXPECT_EQ(ACAPI_Environment(APIEnv_SelectToolBoxItemID, &bad), APIERR_BADPARS);
    EXPECT_EQ(ACAPI_Environment(APIEnv_SelectToolBoxItemID, nullptr), APIERR_BADPARS);
    EXPECT_EQ(ACAPI_Environment(API_EnvironmentID(0x58585858), &wall), APIERR_BADPARS);
    EXPECT_EQ(Host::Toolbox().selected.typeID, API_ObjectID);
}

} // namespace

namespace {

// A memo of the hatch polygon: one closed triangle, or whatever the case makes of it.
struct PolygonMemo {
    std::vector<API_Coord> coords = {{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 0}};
    std::vector<Int32> ends = {0, 4};
    std::vector<API_PolyArc> arcs;
};

template <typename T> T** HandleOf(const std::vector<T>& records) {
    auto handle =
        reinterpret_cast<T**>(BMAllocateHandle(GSSize(records.size() * sizeof(T)), ALLOCATE_CLEAR, 0));
    if (!records.empty())
        std::memcpy(*handle, records.data(), records.size() * sizeof(T));
    return handle;
}

API_ElementMemo MemoOf(const PolygonMemo& polygon) {
    API_ElementMemo memo{};
    memo.coords = HandleOf(polygon.coords);
    memo.pends = HandleOf(polygon.ends);
    memo.parcs = polygon.arcs.empty() ? nullptr : HandleOf(polygon.arcs);
    return memo;
}

} // namespace

TEST_F(ElementsTest, CreatedElementsKeepTheirRecordAndMemo) {
    HostTesting::AddFill(u"Solid");
    API_Element hatch = NewElement(API_HatchID);
    hatch.hatch.fillInd = 1;
    hatch.hatch.poly = {4, 1, 1};
    PolygonMemo polygon;
    polygon.arcs = {{2, 3, 1.5}};
    API_ElementMemo memo = MemoOf(polygon);
    ASSERT_EQ(InCommand([&] { return ACAPI_Element_Create(&hatch, &memo); }), NoError);
    EXPECT_NE(hatch.header.guid, APINULLGuid);
    EXPECT_EQ(ElementOf(hatch.header.guid).hatch.fillInd, 1);
    // The host keeps copies: the caller releases its handles.
    const API_ElementMemo released = memo;
    EXPECT_EQ(ACAPI_DisposeElemMemoHdls(&memo), NoError);
    // Released, but the memo's pointers are the caller's to clear.
    EXPECT_EQ(memo.coords, released.coords);
    EXPECT_FALSE(Host::IsLiveHandle(reinterpret_cast<GSHandle>(released.coords)));
    EXPECT_FALSE(Host::IsLiveHandle(reinterpret_cast<GSHandle>(released.parcs)));
    EXPECT_TRUE(Host::LiveBlocks().empty());
    const Host::ElementMemoData stored = HostTesting::MemoOf(hatch.header.guid);
    ASSERT_EQ(stored.coords.size(), 5u);
    EXPECT_EQ(stored.coords[3].y, 1);
    EXPECT_EQ(stored.subPolyEnds, (std::vector<Int32>{0, 4}));
    ASSERT_EQ(stored.arcs.size(), 1u);
    EXPECT_EQ(stored.arcs[0].arcAngle, 1.5);

    API_Element text = NewElement(API_TextID);
    API_ElementMemo textMemo{};
    textMemo.textContent = HandleOf(std::vector<char>{'a', 'b', '\0'});
    ASSERT_EQ(InCommand([&] { return ACAPI_Element_Create(&text, &textMemo); }), NoError);
    EXPECT_EQ(HostTesting::MemoOf(text.header.guid).text, "ab");
    ACAPI_DisposeElemMemoHdls(&textMemo);
    EXPECT_EQ(HostTesting::PlacedElementGuids(),
              (std::vector<API_Guid>{hatch.header.guid, text.header.guid}));
}

// A change of every drafting kind applies the masked fields, and with a memo its data; one that
// marks nothing, or whose memo does not match the record, is refused and changes nothing.
TEST_F(ElementsTest, ChangesOfDraftingElementsAreReal) {
    HostTesting::AddFill(u"Solid");
    const auto Created = [&](API_Element element, API_ElementMemo* memo) {
        EXPECT_EQ(InCommand([&] { return ACAPI_Element_Create(&element, memo); }), NoError);
        return element.header.guid;
    };
    const auto Change = [&](API_Element element, const API_Element& mask, const API_ElementMemo* memo) {
        return InCommand(
            [&] { return ACAPI_Element_Change(&element, &mask, memo, memo ? ~UInt64(0) : 0, true); });
    };
    API_Element full = Host::Zeroed<API_Element>();
    ACAPI_ELEMENT_MASK_SETFULL(full);
    const API_Element none = Host::Zeroed<API_Element>();

    struct Case {
        API_ElemTypeID type;
        std::function<void(API_Element&)> change;
        std::function<bool(const API_Element&)> changed;
    };
    const std::vector<Case> cases = {
        {API_HotspotID, [](API_Element& e) { e.hotspot.height = 2; },
         [](const API_Element& e) { return e.hotspot.height == 2; }},
        {API_LineID,
         [](API_Element& e) {
             e.line.endC = {3, 4};
         },
         [](const API_Element& e) { return e.line.endC.y == 4; }},
        {API_CircleID, [](API_Element& e) { e.arc.r = 5; },
         [](const API_Element& e) { return e.arc.r == 5; }},
        {API_ArcID, [](API_Element& e) { e.arc.endAng = 1; },
         [](const API_Element& e) { return e.arc.endAng == 1; }},
        {API_TextID, [](API_Element& e) { e.text.size = 7; },
         [](const API_Element& e) { return e.text.size == 7; }},
        {API_HatchID, [](API_Element& e) { e.hatch.fillPen.penIndex = 9; },
         [](const API_Element& e) { return e.hatch.fillPen.penIndex == 9; }},
        {API_ZoneID, [](API_Element& e) { e.zone.roomName[0] = u'R'; },
         [](const API_Element& e) { return e.zone.roomName[0] == u'R'; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Host::ElemTypeName(c.type));
        API_Element element = NewElement(c.type);
        API_ElementMemo memo{};
        if (c.type == API_TextID)
            memo.textContent = HandleOf(std::vector<char>{'a', '\0'});
        if (c.type == API_HatchID)
            element.hatch.fillInd = 1;
        if (c.type == API_ZoneID)
            element.zone.catInd =
                HostTesting::AddAttribute(HostTesting::NewAttribute(API_ZoneCatID, u"Office"));
        if (c.type == API_HatchID || c.type == API_ZoneID) {
            element.hatch.poly = {4, 1, 0};
            if (c.type == API_ZoneID)
                element.zone.poly = {4, 1, 0};
            memo = MemoOf(PolygonMemo());
        }
        element.header.guid = Created(element, &memo);
        ACAPI_DisposeElemMemoHdls(&memo);
        c.change(element);
        EXPECT_EQ(Change(element, none, nullptr), APIERR_BADPARS);
        EXPECT_FALSE(c.changed(ElementOf(element.header.guid)));
        EXPECT_EQ(Change(element, full, nullptr), NoError);
        EXPECT_TRUE(c.changed(ElementOf(element.header.guid)));
    }

    // The memo's data replaces the polygon; data that does not match the record changes nothing.
    API_Element hatch = NewElement(API_HatchID);
    hatch.hatch.fillInd = 1;
    hatch.hatch.poly = {4, 1, 0};
    API_ElementMemo memo = MemoOf(PolygonMemo());
    hatch.header.guid = Created(hatch, &memo);
    ACAPI_DisposeElemMemoHdls(&memo);
    PolygonMemo bigger;
    bigger.coords = {{0, 0}, {0, 0}, {2, 0}, {2, 2}, {0, 0}};
    memo = MemoOf(bigger);
    EXPECT_EQ(Change(hatch, none, &memo), NoError);
    EXPECT_EQ(HostTesting::MemoOf(hatch.header.guid).coords[2].x, 2);
    ACAPI_DisposeElemMemoHdls(&memo);
    PolygonMemo open = bigger;
    open.coords[4] = {5, 5};
    memo = MemoOf(open);
    hatch.hatch.fillPen.penIndex = 3;
    EXPECT_EQ(Change(hatch, full, &memo), APIERR_BADPARS);
    EXPECT_EQ(ElementOf(hatch.header.guid).hatch.fillPen.penIndex, 0);
    EXPECT_EQ(HostTesting::MemoOf(hatch.header.guid).coords[4].x, 0);
    ACAPI_DisposeElemMemoHdls(&memo);
}

TEST_F(ElementsTest, CreateRefusesWhatARealHostRefuses) {
    HostTesting::AddFill(u"Solid");
    struct Case {
        const char* name;
        std::function<void(API_Element&, PolygonMemo&)> change;
        GSErrCode expected;
    };
    const std::vector<Case> cases = {
        {"a valid hatch", [](API_Element&, PolygonMemo&) {}, NoError},
        {"fewer points than the record says", [](API_Element& e, PolygonMemo&) { e.hatch.poly.nCoords = 5; },
         APIERR_BADPARS},
        {"a short coordinate handle", [](API_Element&, PolygonMemo& m) { m.coords.pop_back(); },
         APIERR_BADPARS},
        {"the last sub-polygon end off the count",
         [](API_Element&, PolygonMemo& m) {
             m.ends = {0, 3};
         },
         APIERR_BADPARS},
        {"an arc the record does not count",
         [](API_Element&, PolygonMemo& m) {
             m.arcs = {{1, 2, 1.0}};
         },
         NoError},
        {"arcs the memo does not hold", [](API_Element& e, PolygonMemo&) { e.hatch.poly.nArcs = 1; },
         APIERR_BADPARS},
        {"an arc over two edges",
         [](API_Element& e, PolygonMemo& m) {
             e.hatch.poly.nArcs = 1;
             m.arcs = {{1, 3, 1.0}};
         },
         APIERR_BADPARS},
        {"an open sub-polygon",
         [](API_Element&, PolygonMemo& m) {
             m.coords[4] = {0, 1};
         },
         APIERR_BADPARS},
        {"a fill that does not exist", [](API_Element& e, PolygonMemo&) { e.hatch.fillInd = 2; },
         APIERR_BADINDEX},
        {"no fill", [](API_Element& e, PolygonMemo&) { e.hatch.fillInd = 0; }, APIERR_BADINDEX},
        {"a layer that does not exist", [](API_Element& e, PolygonMemo&) { e.header.layer = 3; },
         APIERR_BADINDEX},
        {"a type that is no drafting element",
         [](API_Element& e, PolygonMemo&) { e.header.typeID = API_WallID; }, APIERR_BADELEMENTTYPE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        API_Element hatch = NewElement(API_HatchID);
        hatch.hatch.fillInd = 1;
        hatch.hatch.poly = {4, 1, 0};
        PolygonMemo polygon;
        c.change(hatch, polygon);
        API_ElementMemo memo = MemoOf(polygon);
        const size_t before = Host::PlacedElements().size();
        EXPECT_EQ(InCommand([&] { return ACAPI_Element_Create(&hatch, &memo); }), c.expected);
        EXPECT_EQ(Host::PlacedElements().size(), before + (c.expected == NoError ? 1 : 0));
        ACAPI_DisposeElemMemoHdls(&memo);
    }

    // Line types, zone categories, library parts and text content.
    API_Element line = NewElement(API_LineID);
    line.line.ltypeInd = 2;
    EXPECT_EQ(InCommand([&] { return ACAPI_Element_Create(&line, nullptr); }), APIERR_BADINDEX);
    line.line.ltypeInd = 1; // the project's solid line
    EXPECT_EQ(InCommand([&] { return ACAPI_Element_Create(&line, nullptr); }), NoError);

    API_Element zone = NewElement(API_ZoneID);
    zone.zone.poly = {4, 1, 0};
    API_ElementMemo zoneMemo = MemoOf(PolygonMemo());
    EXPECT_EQ(InCommand([&] { return ACAPI_Element_Create(&zone, &zoneMemo); }), APIERR_BADINDEX);
    zone.zone.catInd = HostTesting::AddAttribute(HostTesting::NewAttribute(API_ZoneCatID, u"Office"));
    zone.zone.libInd = 1;
    EXPECT_EQ(InCommand([&] { return ACAPI_Element_Create(&zone, &zoneMemo); }), APIERR_BADINDEX);
    zone.zone.libInd = 0;
    EXPECT_EQ(InCommand([&] { return ACAPI_Element_Create(&zone, &zoneMemo); }), NoError);
    ACAPI_DisposeElemMemoHdls(&zoneMemo);

    API_Element text = NewElement(API_TextID);
    API_ElementMemo textMemo{};
    EXPECT_EQ(InCommand([&] { return ACAPI_Element_Create(&text, &textMemo); }), APIERR_BADPARS);
    textMemo.textContent = HandleOf(std::vector<char>{'a', 'b'});
    EXPECT_EQ(InCommand([&] { return ACAPI_Element_Create(&text, &textMemo); }), APIERR_BADPARS);
    ACAPI_DisposeElemMemoHdls(&textMemo);

    // Outside a command nothing is created.
    API_Element hotspot = NewElement(API_HotspotID);
    EXPECT_EQ(ACAPI_Element_Create(&hotspot, nullptr), APIERR_REFUSEDCMD);
    EXPECT_EQ(hotspot.header.guid, APINULLGuid);
}
