/*
 * Writes model elements through a SynchronizationContext and compares what the simulated host then
 * holds with the model. A model object goes to Model2API inside a command; the host's element
 * record and its memo (coordinates, arcs, text, stamp parameters) are then read back by guid. What
 * an element refers to, a layer or a zone category, has to be written first through the same
 * context, because that context supplies its index. Fills, library parts and tool defaults are put
 * into the host before the write that depends on them. Failures are checked too, mostly by
 * confirming that no element was left behind.
 */
#include "zelkon/ac/interop/ElementResources.hpp"

#include "tests/zelkon/ac/interop/InteropTestSupport.hpp"

#include "host/testing/AttributeBuilders.hpp"
#include "host/testing/HostTest.hpp"
#include "host/testing/ProjectBuilders.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace zelkon::ac;
using namespace zelkon::ac::interop;
using namespace zelkon::geom;
using HostTesting::ElementOf;
using HostTesting::MemoOf;
using HostTesting::PlacedElementGuids;
using P = glm::dvec2;

const double pi = 3.141592653589793;

using InteropTesting::MessageOf;

// Closes the ring by repeating the first corner, so four corners become five points and four
// edges. The list must not be empty, because front() is read without a check.
Loop2<double> Around(const std::vector<P>& corners) {
    std::vector<P> points = corners;
    points.push_back(corners.front());
    return Loop2<double>(PolyBuilder2<double>(points));
}

// Compares with a tolerance of 1e-12, since arc end points come out of sines and cosines. A
// differing count ends only this helper, before an index could run past the shorter list; the
// calling test goes on.
void ExpectCoords(const std::vector<API_Coord>& actual, const std::vector<P>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "coordinate " << i);
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-12);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-12);
    }
}

// Fixture with the steps the tests share. The helpers that return a value use EXPECT checks,
// because an ASSERT can only leave a function returning void.
class ElementResourcesTest : public HostTesting::HostTest {
protected:
    // The write as a menu command runs it.
    template <typename T> SyncResult Write(SynchronizationContext& context, std::shared_ptr<T> obj) {
        // Returns the result of the write from within the command. Exceptions of the write are
        // expected to come through as well, as the tests using MessageOf rely on that.
        return InCommand([&] { return context.Model2API(obj); });
    }

    // The one element the write placed.
    API_Element Placed() const {
        // Usable only in tests that place exactly one element in the current project. With none,
        // the count check fails and an empty record is returned, so front() is not called on an
        // empty list. Tests placing several elements read PlacedElementGuids() themselves.
        const std::vector<API_Guid> guids = PlacedElementGuids();
        EXPECT_EQ(guids.size(), 1u);
        return guids.empty() ? API_Element() : ElementOf(guids.front());
    }
    // Goes through Placed(), so the rule of exactly one element holds here too.
    Host::ElementMemoData PlacedMemo() const { return MemoOf(Placed().header.guid); }

    // Writes the layer through the caller's context, so that an element written later through the
    // same context can find the layer's index. Indices follow the order of these calls.
    std::shared_ptr<LayerAttribute> WrittenLayer(SynchronizationContext& context,
                                                 const std::u16string& name) {
        auto layer = std::make_shared<LayerAttribute>();
        layer->name = name;
        EXPECT_EQ(Write(context, layer), SyncResult::Created);
        return layer;
    }

    // The stamp name matches the library part "Zone Stamp.gsm" of AddStamp(). Callers add that
    // part first, so that the category has a stamp to refer to when it is written.
    std::shared_ptr<ZoneCategoryAttribute> WrittenCategory(SynchronizationContext& context) {
        auto category = std::make_shared<ZoneCategoryAttribute>();
        category->name = u"Office";
        category->stampName = u"Zone Stamp";
        EXPECT_EQ(Write(context, category), SyncResult::Created);
        return category;
    }

    // A 5 by 4 rectangle. Its four corners give five written vertices with the closing one, and
    // six coordinates with the unused entry 0. The category may be null, which one test uses to
    // provoke the error.
    std::shared_ptr<ZoneElement> Zone(std::shared_ptr<ZoneCategoryAttribute> category) {
        auto zone = std::make_shared<ZoneElement>();
        zone->category = std::move(category);
        zone->shape = Shape2<double>(Around({{0, 0}, {5, 0}, {5, 4}, {0, 4}}));
        return zone;
    }

    // The order of the parameters matters: the tests read the pen, default 4, as parameter 0 and
    // the title "Room" as parameter 1.
    void AddStamp() {
        HostTesting::AddLibPart(u"Zone Stamp.gsm", 1, 1,
                                {HostTesting::NumberParam("gs_fill_pen", APIParT_PenCol, 4),
                                 HostTesting::TextParam("title", u"Room")});
    }
};

TEST_F(ElementResourcesTest, EveryKindIsWrittenAndGetsTheHostIdentifier) {
    // A hatch cannot be written into a project without fills, so one has to exist before the loop.
    HostTesting::AddFill(u"Solid", APIFill_Solid);
    auto category = std::make_shared<ZoneCategoryAttribute>();
    category->name = u"Office";
    auto polyline = std::make_shared<PolyLineElement>();
    polyline->curve = PolyCurve2<double>(PolyBuilder2<double>({{0, 0}, {1, 0}}));
    auto hatch = std::make_shared<HatchElement>();
    hatch->shape = Shape2<double>(Around({{0, 0}, {1, 0}, {1, 1}}));
    auto zone = Zone(category);

    const std::vector<std::pair<std::shared_ptr<Element>, API_ElemTypeID>> elements = {
        {std::make_shared<HotspotElement>(), API_HotspotID},
        {std::make_shared<LineElement>(), API_LineID},
        {std::make_shared<CircleOrEllipseElement>(), API_CircleID},
        {std::make_shared<ArcElement>(), API_ArcID},
        {polyline, API_PolyLineID},
        {hatch, API_HatchID},
        {std::make_shared<TextElement>(), API_TextID},
        {zone, API_ZoneID},
    };
    SynchronizationContext context;
    // The category goes first, since the zone in the list looks up its index in this context.
    ASSERT_EQ(Write(context, category), SyncResult::Created);
    for (const auto& [element, type] : elements) {
        SCOPED_TRACE(element->DisplayName());
        ASSERT_EQ(Write(context, element), SyncResult::Created);
        // Guids are listed in order of creation, so the last one belongs to the element just
        // written.
        const API_Guid host = PlacedElementGuids().back();
        EXPECT_EQ(ElementOf(host).header.typeID, type);
        // The write stores the host's guid in the model object, and the context keeps the same
        // guid in its proxy. The proxy's index stays 0 for elements; attributes such as layers are
        // the ones referred to by index.
        EXPECT_EQ(element->guid, ModelGuid(host));
        EXPECT_EQ(context.GetProxy(element).index, 0);
        EXPECT_EQ(context.GetProxy(element).guid, host);
    }
    // The category was written through the same context but is an attribute, so it does not add to
    // this count.
    EXPECT_EQ(PlacedElementGuids().size(), elements.size());
    // Every resource released its memo.
    EXPECT_EQ(CallsOf("ACAPI_DisposeElemMemoHdls").size(), elements.size());
}

// A layer or drawing order the model leaves unset comes from the tool's defaults, while position,
// height and pen come from the model in both cases.
TEST_F(ElementResourcesTest, LayerAndDrawingOrderOverTheToolDefaults) {
    SynchronizationContext context;
    auto layer = WrittenLayer(context, u"Plan");
    // The second layer gives the defaults below a layer of index 2 to name, different from "Plan"
    // at index 1. The two cases can then be told apart by the layer alone.
    WrittenLayer(context, u"Other");
    API_Element defaults = HostTesting::NewElement(API_HotspotID);
    defaults.header.layer = 2;
    defaults.header.drwIndex = 5;
    // Differs from the model's height of 0.25, so a default that was not overwritten would show.
    defaults.hotspot.height = 9;
    HostTesting::SetToolDefaults(defaults);

    struct Case {
        bool withLayer;
        std::optional<std::uint8_t> drawIndex;
        Int32 layer;
        UInt8 drwIndex;
    };
    // Without settings the tool's layer 2 and order 5 remain. With them the element gets layer 1,
    // the index of "Plan", and order 3.
    for (const Case& c : {Case{false, std::nullopt, 2, 5}, Case{true, std::uint8_t(3), 1, 3}}) {
        SCOPED_TRACE(c.withLayer ? "layer and drawing order set" : "defaults");
        auto hotspot = std::make_shared<HotspotElement>();
        hotspot->position = {1.5, -2};
        hotspot->height = 0.25;
        hotspot->pen = 7;
        if (c.withLayer)
            hotspot->layer = layer;
        hotspot->drawIndex = c.drawIndex;
        ASSERT_EQ(Write(context, hotspot), SyncResult::Created);
        const API_Element placed = ElementOf(PlacedElementGuids().back());
        EXPECT_EQ(placed.header.layer, c.layer);
        EXPECT_EQ(placed.header.drwIndex, c.drwIndex);
        EXPECT_EQ(placed.hotspot.pen, 7);
        EXPECT_EQ(placed.hotspot.pos.x, 1.5);
        EXPECT_EQ(placed.hotspot.pos.y, -2);
        EXPECT_EQ(placed.hotspot.height, 0.25);
    }
}

// The layer does exist in the host, but a context knows only what was written through it. The
// lookup has to fail before the host is asked to create anything, so that no line lands on a wrong
// layer.
TEST_F(ElementResourcesTest, ALayerNotWrittenThroughTheContextStopsTheWrite) {
    auto layer = std::make_shared<LayerAttribute>();
    layer->name = u"Elsewhere";
    SynchronizationContext elsewhere;
    ASSERT_EQ(Write(elsewhere, layer), SyncResult::Created);

    auto line = std::make_shared<LineElement>();
    line->layer = layer;
    SynchronizationContext context;
    EXPECT_NE(MessageOf([&] { Write(context, line); }).find("not imported yet"), std::string::npos);
    EXPECT_TRUE(PlacedElementGuids().empty());
    // An empty element list alone would also fit a create call that the host refused; this shows
    // that the call was not made.
    EXPECT_TRUE(CallsOf("ACAPI_Element_Create").empty());
    EXPECT_TRUE(line->guid.is_nil());
}

TEST_F(ElementResourcesTest, LineSettingsPerKind) {
    // The tools' line type is the project's solid line; it stays.
    for (API_ElemTypeID type : {API_LineID, API_ArcID, API_CircleID, API_PolyLineID}) {
        API_Element defaults = HostTesting::NewElement(type);
        defaults.line.ltypeInd = 1; // the same place in every line-like record
        // A marker value: it survives unless a writer sets the arrow pen itself, which shows below
        // which kinds do so.
        defaults.line.arrowData.arrowPen = 99;
        HostTesting::SetToolDefaults(defaults);
    }
    // A generic lambda, because the four element types are filled through fields of the same names
    // and it needs no common base for them.
    auto settings = [](auto& e) {
        e.pen = 12;
        e.lineValue = 0.5;
        e.lineFlag = 3;
        e.arrowType = 4;
        e.beginArrow = true;
        e.endArrow = false;
        e.arrowSize = 2.5;
        e.lineCode = -7;
    };
    auto line = std::make_shared<LineElement>();
    settings(*line);
    line->segment = {0, 1, 2, 3};
    auto arc = std::make_shared<ArcElement>();
    settings(*arc);
    auto circle = std::make_shared<CircleOrEllipseElement>();
    settings(*circle);
    circle->centre = {1, 2};
    circle->radius = 3;
    circle->axisDirection = 0.5;
    circle->axisRatio = 0.75;
    auto polyline = std::make_shared<PolyLineElement>();
    settings(*polyline);
    polyline->curve = PolyCurve2<double>(PolyBuilder2<double>({{0, 0}, {1, 0}}));

    struct Case {
        std::shared_ptr<Element> element;
        bool arrows;
        bool arrowPen;
    };
    // Line and polyline write the arrow's type, ends and size but keep the tool's arrow pen 99.
    // The arc also writes the pen, giving 12. The circle writes no arrow data, so type and size
    // stay 0. The order matters, as the checks after the loop pick elements by position.
    const std::vector<Case> cases = {
        {line, true, false}, {arc, true, true}, {circle, false, false}, {polyline, true, false}};
    SynchronizationContext context;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element->DisplayName());
        ASSERT_EQ(Write(context, c.element), SyncResult::Created);
        const API_Element placed = ElementOf(PlacedElementGuids().back());
        // Line, arc and polyline records share the layout of these fields.
        const API_LineType& r = placed.line;
        // The model's single pen goes into both the pen index and the colour override.
        EXPECT_EQ(r.linePen.penIndex, 12);
        EXPECT_EQ(r.linePen.colorOverridePenIndex, 12);
        EXPECT_EQ(r.ltypeInd, 1);
        EXPECT_EQ(r.lineFlags, 3);
        EXPECT_EQ(r.lineCode, -7);
        EXPECT_EQ(r.lineValue, 0.5);
        EXPECT_EQ(r.arrowData.arrowType, c.arrows ? 4 : 0);
        EXPECT_EQ(r.arrowData.begArrow, c.arrows);
        EXPECT_FALSE(r.arrowData.endArrow);
        EXPECT_EQ(r.arrowData.arrowSize, c.arrows ? 2.5 : 0);
        EXPECT_EQ(r.arrowData.arrowPen, c.arrowPen ? 12 : 99);
    }
    // Position 0 is the line and position 2 the circle, as ordered in the cases. The segment {0,
    // 1, 2, 3} runs from (0, 1) to (2, 3), hence begC.y 1 and endC.x 2.
    const API_Element placedLine = ElementOf(PlacedElementGuids()[0]);
    EXPECT_EQ(placedLine.line.begC.y, 1);
    EXPECT_EQ(placedLine.line.endC.x, 2);
    const API_Element placedCircle = ElementOf(PlacedElementGuids()[2]);
    EXPECT_EQ(placedCircle.arc.origC.x, 1);
    EXPECT_EQ(placedCircle.arc.r, 3);
    EXPECT_EQ(placedCircle.arc.mainAxisDir, 0.5);
    EXPECT_EQ(placedCircle.arc.ratio, 0.75);
}

// The host draws counter-clockwise from the begin to the end angle; that must cover the model
// arc, also over the direction of angle 0.
TEST_F(ElementResourcesTest, ArcAnglesCoverTheModelArc) {
    // The begin angle is the start for a positive sweep and start plus sweep for a negative one,
    // brought into the range from 0 up to a full turn. The end is the begin plus the size of the
    // sweep, so it may exceed a full turn. Start pi/4 with sweep -pi/2 ends at -pi/4, which
    // becomes 7pi/4, and the end is 7pi/4 + pi/2 = 9pi/4.
    struct Case {
        double start, sweep, begin, end;
    };
    const std::vector<Case> cases = {
        {pi / 4, pi / 2, pi / 4, 3 * pi / 4},         // counter-clockwise
        {3 * pi / 4, -pi / 2, pi / 4, 3 * pi / 4},    // clockwise: from its end point
        {7 * pi / 4, pi / 2, 7 * pi / 4, 9 * pi / 4}, // counter-clockwise over 0
        {pi / 4, -pi / 2, 7 * pi / 4, 9 * pi / 4},    // clockwise over 0
        {2 * pi, pi, 0, pi},                          // a start of a full turn
        {-pi / 2, 2 * pi, 3 * pi / 2, 7 * pi / 2},    // a full circle
    };
    SynchronizationContext context;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " sweep " << c.sweep);
        auto arc = std::make_shared<ArcElement>();
        // Centre (2, 1) and radius 0.5, followed by the start angle and the signed sweep.
        arc->arc = CircularArc2<double>(2, 1, 0.5, c.start, c.sweep);
        arc->axisRatio = 1;
        ASSERT_EQ(Write(context, arc), SyncResult::Created);
        const API_ArcType placed = ElementOf(PlacedElementGuids().back()).arc;
        EXPECT_EQ(placed.origC.x, 2);
        EXPECT_EQ(placed.r, 0.5);
        EXPECT_NEAR(placed.begAng, c.begin, 1e-12);
        EXPECT_NEAR(placed.endAng, c.end, 1e-12);
        // The middle of the model arc lies inside the host's range.
        double middle = std::fmod(c.start + c.sweep / 2 - placed.begAng, 2 * pi);
        // std::fmod keeps the sign of its first argument, so a negative offset needs one more
        // turn. For start pi/4 and sweep -pi/2 the middle is at 0; less the begin of 7pi/4 that
        // gives -7pi/4, which becomes pi/4 and lies within the range of pi/2.
        if (middle < 0)
            middle += 2 * pi;
        EXPECT_LE(middle, placed.endAng - placed.begAng);
    }
}

TEST_F(ElementResourcesTest, PolylineCoordinatesAndArcs) {
    // The coordinates expected here include entry 0, which is no vertex; it is (-1, 0) for
    // polylines and (0, 0) for hatches and zones. Vertices therefore count from 1, and so do the
    // begin and end indices of the arcs.
    struct Case {
        const char* name;
        PolyBuilder2<double> builder;
        std::vector<P> coords;
        std::vector<API_PolyArc> arcs;
    };
    PolyBuilder2<double> straight;
    straight.AppendSegment(LineSegment<double, 2>(1, 2, 3, 4));
    // The vertices are 1 (-3, 0), 2 (1, 0), 3 (-1, 0) and 4 (-1, -2). The half circle joins
    // vertices 2 and 3, which gives the expected arc {2, 3, pi}.
    PolyBuilder2<double> withArc;
    withArc.AppendSegment(LineSegment<double, 2>(-3, 0, 1, 0));
    withArc.AppendSegment(CircularArc2<double>(0, 0, 1, 0, pi)); // to (-1, 0)
    withArc.AppendSegment(LineSegment<double, 2>(-1, 0, -1, -2));
    // The curve has reached (1, 0), which is the end of the given arc and not its start. The arc
    // is therefore run backwards, from (1, 0) to (-1, 0), and its sweep of -pi is written as +pi.
    PolyBuilder2<double> reversedArc;
    reversedArc.AppendSegment(LineSegment<double, 2>(-3, 0, 1, 0));
    reversedArc.AppendSegment(CircularArc2<double>(0, 0, 1, pi, -pi)); // given from (-1, 0) to (1, 0)

    std::vector<Case> cases;
    cases.push_back({"one straight edge", straight, {{-1, 0}, {1, 2}, {3, 4}}, {}});
    cases.push_back(
        {"an arc as second edge", withArc, {{-1, 0}, {-3, 0}, {1, 0}, {-1, 0}, {-1, -2}}, {{2, 3, pi}}});
    cases.push_back(
        {"an arc matched at its end", reversedArc, {{-1, 0}, {-3, 0}, {1, 0}, {-1, 0}}, {{2, 3, pi}}});
    SynchronizationContext context;
    // Not const, because each builder is moved into its curve.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto polyline = std::make_shared<PolyLineElement>();
        polyline->curve = PolyCurve2<double>(std::move(c.builder));
        ASSERT_EQ(Write(context, polyline), SyncResult::Created);
        const API_Guid guid = PlacedElementGuids().back();
        const API_Polygon poly = ElementOf(guid).polyLine.poly;
        const Host::ElementMemoData memo = MemoOf(guid);
        // The count leaves out entry 0: three expected coordinates mean nCoords 2.
        EXPECT_EQ(poly.nCoords, static_cast<Int32>(c.coords.size()) - 1);
        EXPECT_EQ(poly.nSubPolys, 1);
        EXPECT_EQ(poly.nArcs, static_cast<Int32>(c.arcs.size()));
        ExpectCoords(memo.coords, c.coords);
        // The list of ends opens with a 0 for the unused entry, followed by the index of the last
        // vertex.
        EXPECT_EQ(memo.subPolyEnds, (std::vector<Int32>{0, poly.nCoords}));
        ASSERT_EQ(memo.arcs.size(), c.arcs.size());
        for (size_t i = 0; i < c.arcs.size(); ++i) {
            EXPECT_EQ(memo.arcs[i].begIndex, c.arcs[i].begIndex);
            EXPECT_EQ(memo.arcs[i].endIndex, c.arcs[i].endIndex);
            EXPECT_NEAR(memo.arcs[i].arcAngle, c.arcs[i].arcAngle, 1e-12);
        }
    }

    // Without an edge there is nothing to write.
    auto empty = std::make_shared<PolyLineElement>();
    // Counted beforehand, since the cases above already placed elements; the refused polyline must
    // add none.
    const size_t placed = PlacedElementGuids().size();
    EXPECT_EQ(MessageOf([&] { Write(context, empty); }), "A polyline needs at least one edge!");
    EXPECT_EQ(PlacedElementGuids().size(), placed);
}

// Each loop is written with its first vertex repeated at the end: 4 + 1 for the outline and 3 + 1
// for the hole make 9 coordinates. The outline ends at index 5 and the hole at 9.
TEST_F(ElementResourcesTest, HatchPolygonWithAHole) {
    HostTesting::AddFill(u"Solid", APIFill_Solid);
    auto hatch = std::make_shared<HatchElement>();
    hatch->shape =
        Shape2<double>(Around({{0, 0}, {4, 0}, {4, 4}, {0, 4}}), {Around({{1, 1}, {1, 2}, {2, 2}})});
    hatch->fillPen = 5;
    hatch->contourPen = 6;
    SynchronizationContext context;
    ASSERT_EQ(Write(context, hatch), SyncResult::Created);
    const API_HatchType placed = Placed().hatch;
    EXPECT_EQ(placed.poly.nCoords, 9);
    EXPECT_EQ(placed.poly.nSubPolys, 2);
    EXPECT_EQ(placed.poly.nArcs, 0);
    EXPECT_EQ(placed.fillPen.penIndex, 5);
    EXPECT_EQ(placed.fillPen.colorOverridePenIndex, 5);
    EXPECT_EQ(placed.contourPen.penIndex, 6);
    EXPECT_EQ(placed.contourPen.colorOverridePenIndex, 6);
    EXPECT_EQ(placed.contourFlags, 0);
    EXPECT_EQ(placed.fillInd, 1);
    const Host::ElementMemoData memo = PlacedMemo();
    ExpectCoords(memo.coords,
                 {{0, 0}, {0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {1, 1}, {1, 2}, {2, 2}, {1, 1}});
    EXPECT_EQ(memo.subPolyEnds, (std::vector<Int32>{0, 5, 9}));
}

// The last point (0.5, 0) is a vertex of its own, although the loop's comparer takes it as equal
// to the first. The writer has to keep it and add the closing (0, 0) after it, so four points
// become five coordinates. Replacing the last point by the first would change the outline.
TEST_F(ElementResourcesTest, AnOpenLoopKeepsItsLastVertex) {
    HostTesting::AddFill(u"Solid", APIFill_Solid);
    // Closed only for a coarse comparer: its last vertex lies 0.5 from its first.
    const Loop2<double> open(PolyBuilder2<double>({{0, 0}, {2, 0}, {2, 2}, {0.5, 0}}),
                             ApproximateComparer<double>::Make(1.0));
    auto hatch = std::make_shared<HatchElement>();
    hatch->shape = Shape2<double>(open);
    SynchronizationContext context;
    ASSERT_EQ(Write(context, hatch), SyncResult::Created);
    EXPECT_EQ(Placed().hatch.poly.nCoords, 5);
    const Host::ElementMemoData memo = PlacedMemo();
    ExpectCoords(memo.coords, {{0, 0}, {0, 0}, {2, 0}, {2, 2}, {0.5, 0}, {0, 0}});
    EXPECT_EQ(memo.subPolyEnds, (std::vector<Int32>{0, 5}));
}

TEST_F(ElementResourcesTest, HatchLoopWithAnArc) {
    HostTesting::AddFill(u"Solid", APIFill_Solid);
    // The three segments stop at (0, 2). The edge back to (0, 0) is not given here, yet the
    // closing vertex must appear among the written coordinates.
    PolyBuilder2<double> builder;
    builder.AppendSegment(LineSegment<double, 2>(0, 0, 2, 0));
    builder.AppendSegment(CircularArc2<double>(2, 1, 1, -pi / 2, pi)); // to (2, 2)
    builder.AppendSegment(LineSegment<double, 2>(2, 2, 0, 2));
    auto hatch = std::make_shared<HatchElement>();
    hatch->shape = Shape2<double>(Loop2<double>(std::move(builder)));
    SynchronizationContext context;
    ASSERT_EQ(Write(context, hatch), SyncResult::Created);
    const Host::ElementMemoData memo = PlacedMemo();
    ExpectCoords(memo.coords, {{0, 0}, {0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    ASSERT_EQ(memo.arcs.size(), 1u);
    // The arc starts at (2, 0), vertex 2, and ends at (2, 2), vertex 3, counted without entry 0.
    EXPECT_EQ(memo.arcs[0].begIndex, 2);
    EXPECT_EQ(memo.arcs[0].endIndex, 3);
    EXPECT_NEAR(memo.arcs[0].arcAngle, pi, 1e-12);

    // This hatch has no shape set, so its outline has no edge. The write throws before placing
    // anything, and the count stays at the one hatch from above.
    auto open = std::make_shared<HatchElement>();
    EXPECT_EQ(MessageOf([&] { Write(context, open); }), "Every loop of a hatch or zone needs an edge!");
    EXPECT_EQ(PlacedElementGuids().size(), 1u);
}

// The index counts from 1. A fill with the foreground name, English or German, wins over a solid
// one, whatever its subtype or place; next comes the first solid fill, and without one the result
// is 1. In the first case "Foreground" at 3 beats "Solid" at 2.
TEST_F(ElementResourcesTest, DefaultFillIndex) {
    struct Fill {
        std::u16string name;
        API_FillSubtype subType;
    };
    struct Case {
        const char* name;
        std::vector<Fill> fills;
        Int32 expected;
    };
    const std::vector<Case> cases = {
        {"a foreground fill before the first solid one",
         {{u"Hatch", APIFill_Vector}, {u"Solid", APIFill_Solid}, {u"Foreground", APIFill_Vector}},
         3},
        {"the German name", {{u"Solid", APIFill_Solid}, {u"Nur Vordergrund-Stift", APIFill_Solid}}, 2},
        {"the first solid fill",
         {{u"A", APIFill_Vector},
          {u"B", APIFill_Symbol},
          {u"C", APIFill_Vector},
          {u"D", APIFill_Empty},
          {u"E", APIFill_Image},
          {u"F", APIFill_Vector},
          {u"G", APIFill_Solid},
          {u"H", APIFill_Solid}},
         7},
        {"no solid fill", {{u"A", APIFill_Vector}, {u"B", APIFill_Symbol}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the project so that fill indices start at 1 again and Placed() finds only this
        // case's hatch.
        Host::ResetProject();
        for (const auto& fill : c.fills)
            HostTesting::AddFill(fill.name, fill.subType);
        EXPECT_EQ(HatchResource::GetDefaultFillIndex(), c.expected);
        EXPECT_EQ(ZoneResource::GetDefaultFillIndex(), c.expected);
        auto hatch = std::make_shared<HatchElement>();
        hatch->shape = Shape2<double>(Around({{0, 0}, {1, 0}, {1, 1}}));
        // A new context for each case, since what an earlier one recorded belongs to a project
        // that has been reset.
        SynchronizationContext context;
        ASSERT_EQ(Write(context, hatch), SyncResult::Created);
        EXPECT_EQ(Placed().hatch.fillInd, c.expected);
    }
    // A deleted fill is skipped.
    Host::ResetProject();
    HostTesting::AddFill(u"Foreground", APIFill_Solid);
    HostTesting::AddFill(u"Solid", APIFill_Solid);
    // The table counts from 0 while fill indices count from 1, so this deletes fill 1,
    // "Foreground". The entry keeps its place, and the solid fill stays at index 2.
    Host::AttributeTable(API_FilltypeID)[0].deleted = true;
    EXPECT_EQ(HatchResource::GetDefaultFillIndex(), 2);
}

// Unlike a missing edge or an unknown layer, this failure comes back as a result and not as an
// exception. The model must look unwritten afterwards: no guid, and no proxy in the context, so
// GetProxy throws.
TEST_F(ElementResourcesTest, AHatchWithoutAnyFillIsRefused) {
    auto hatch = std::make_shared<HatchElement>();
    hatch->shape = Shape2<double>(Around({{0, 0}, {1, 0}, {1, 1}}));
    SynchronizationContext context;
    EXPECT_EQ(Write(context, hatch), SyncResult::Failed);
    EXPECT_TRUE(PlacedElementGuids().empty());
    EXPECT_TRUE(hatch->guid.is_nil());
    EXPECT_THROW(context.GetProxy(hatch), zelkon::ZelkonException);
}

TEST_F(ElementResourcesTest, TextWithItsContent) {
    auto text = std::make_shared<TextElement>();
    text->position = {3, 4};
    text->style = 2;
    text->angle = 0.5;
    text->pen = 9;
    text->font = 11;
    text->size = 2.5;
    // UTF-8 bytes of two non-ASCII letters. The literal is split because a hex escape takes in as
    // many hex digits as follow, and the final "e" would be read as part of \x9F.
    text->content = "Gr\xC3\xB6\xC3\x9F"
                    "e";
    SynchronizationContext context;
    ASSERT_EQ(Write(context, text), SyncResult::Created);
    const API_TextType placed = Placed().text;
    EXPECT_EQ(placed.pen, 9);
    EXPECT_EQ(placed.font, 11);
    EXPECT_EQ(placed.styleFlags, 2);
    EXPECT_EQ(placed.size, 2.5);
    EXPECT_EQ(placed.angle, 0.5);
    EXPECT_EQ(placed.charCode, 99);
    EXPECT_EQ(placed.loc.x, 3);
    EXPECT_EQ(placed.loc.y, 4);
    EXPECT_EQ(placed.width, 0);
    EXPECT_EQ(placed.height, 0);
    EXPECT_TRUE(placed.fixedSize);
    // The content travels in the memo and not in the element record; it must arrive byte for byte.
    EXPECT_EQ(PlacedMemo().text, text->content);
}

TEST_F(ElementResourcesTest, ZoneFieldsAndStampParameters) {
    HostTesting::AddFill(u"Foreground", APIFill_Vector);
    AddStamp();
    SynchronizationContext context;
    auto category = WrittenCategory(context);
    auto zone = Zone(category);
    zone->pen = 1;
    zone->secondPen = 2;
    zone->thirdPen = 3;
    zone->zoneFlag = 4;
    zone->zoneValue = 1.25;
    zone->position = {2, 2};
    zone->name = u"K\u00fcche";
    zone->number = u"0.12";
    // Carries the name of the stamp's pen parameter, whose default is 4, so this 8 has to replace
    // it.
    zone->parameters = {GDLParameter{-1, "gs_fill_pen", {{8}}, {}}};
    ASSERT_EQ(Write(context, zone), SyncResult::Created);

    const API_ZoneType placed = Placed().zone;
    EXPECT_EQ(placed.pen, 1);
    // The record refers to the category by the index this context holds for it, and to the stamp
    // by the index stored in the category.
    EXPECT_EQ(placed.catInd, context.GetProxy(category).index);
    EXPECT_TRUE(placed.showName);
    EXPECT_TRUE(placed.showNumber);
    EXPECT_EQ(placed.stampFlags, 0);
    EXPECT_EQ(placed.zoneValue, 1.25);
    EXPECT_TRUE(placed.valueSet);
    EXPECT_EQ(placed.secondPen, 2);
    EXPECT_EQ(placed.fillInd, 1);
    EXPECT_EQ(placed.thirdPen, 3);
    EXPECT_EQ(placed.zoneFlags, 4);
    EXPECT_TRUE(placed.fillSet);
    EXPECT_EQ(placed.libInd, category->stampIndex);
    // Without this check the comparison above would also pass if the stamp had not been found and
    // both sides were 0.
    EXPECT_NE(placed.libInd, 0);
    EXPECT_EQ(placed.pos.x, 2);
    EXPECT_EQ(std::u16string(placed.roomName), u"K\u00fcche");
    EXPECT_EQ(std::u16string(placed.roomNoStr), u"0.12");
    EXPECT_EQ(placed.poly.nCoords, 5);

    // The stamp's defaults with the zone's own value over them.
    const Host::ElementMemoData memo = PlacedMemo();
    // Both stamp parameters are present though the zone names only one: the pen carries the zone's
    // 8 and the title keeps its default "Room".
    ASSERT_EQ(memo.params.size(), 2u);
    EXPECT_STREQ(memo.params[0].name, "gs_fill_pen");
    EXPECT_EQ(memo.params[0].value.real, 8);
    EXPECT_EQ(std::u16string(memo.params[1].value.uStr), u"Room");
    ExpectCoords(memo.coords, {{0, 0}, {0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, 0}});
}

// Trouble with the stamp's parameters does not stop the zone: both cases still expect Created and
// differ only in the parameters that arrive.
TEST_F(ElementResourcesTest, ZoneStampThatCannotBeFilled) {
    HostTesting::AddFill(u"Solid", APIFill_Solid);
    AddStamp();
    SynchronizationContext context;
    auto category = WrittenCategory(context);
    struct Case {
        const char* name;
        bool refuseParams;
        std::vector<GDLParameter> parameters;
        // The pen value expected in the memo; a negative number means that no parameters are
        // expected at all.
        double fillPen;
    };
    const std::vector<Case> cases = {
        {"the host gives no parameters", true, {GDLParameter{-1, "gs_fill_pen", {{8}}, {}}}, -1},
        // An empty value fails the copy; what was there stays.
        {"a parameter without a value", false, {GDLParameter{-1, "gs_fill_pen", {}, {}}}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set just before the write it is meant for. The next case expects parameters again, so
        // the fault must not last beyond this one.
        if (c.refuseParams)
            Host::InjectFault("ACAPI_LibPart_GetParams", "", APIERR_BADINDEX);
        auto zone = Zone(category);
        zone->parameters = c.parameters;
        ASSERT_EQ(Write(context, zone), SyncResult::Created);
        const Host::ElementMemoData memo = MemoOf(PlacedElementGuids().back());
        if (c.fillPen < 0) {
            EXPECT_TRUE(memo.params.empty());
        } else {
            ASSERT_FALSE(memo.params.empty());
            EXPECT_EQ(memo.params[0].value.real, c.fillPen);
        }
    }
}

// The memo the tool's defaults bring is released before a writer puts its own handles there,
// and a released parameter list is never handed on: a refused stamp leaves the zone without
// parameters, nothing held and nothing released twice.
TEST_F(ElementResourcesTest, TheDefaultsMemoIsReleasedBeforeItIsReplaced) {
    HostTesting::AddFill(u"Solid", APIFill_Solid);
    AddStamp();
    Host::ElementMemoData defaults;
    // Four coordinates, a count none of the cases expects, so a list left over from the defaults
    // would be noticed.
    defaults.coords = {{0, 0}, {7, 7}, {8, 8}, {7, 7}};
    defaults.subPolyEnds = {0, 3};
    defaults.arcs = {{1, 2, 0.5}};
    defaults.text = "from the tool";
    for (API_ElemTypeID type : {API_PolyLineID, API_HatchID, API_TextID, API_ZoneID})
        HostTesting::SetToolDefaultMemo(type, defaults);
    API_Element zoneTool = HostTesting::NewElement(API_ZoneID);
    // Lets the tool's defaults name a stamp themselves, so parameters can already be in the memo
    // before the writer fetches those of the zone's category.
    zoneTool.zone.libInd = 1; // the stamp
    HostTesting::SetToolDefaults(zoneTool);
    // The zone tool's own parameters: none, so it brings the stamp's.
    Host::ToolDefaultMemo(API_ZoneID, APIVarId_Generic).params.clear();

    SynchronizationContext context;
    auto category = WrittenCategory(context);
    auto polyline = std::make_shared<PolyLineElement>();
    polyline->curve = PolyCurve2<double>(PolyBuilder2<double>({{0, 0}, {1, 0}}));
    auto hatch = std::make_shared<HatchElement>();
    hatch->shape = Shape2<double>(Around({{0, 0}, {1, 0}, {1, 1}}));
    auto text = std::make_shared<TextElement>();
    text->content = "mine";
    struct Case {
        const char* name;
        std::shared_ptr<Element> element;
        bool refuseStamp;
        size_t coords; // with coordinate 0
    };
    // The counts include entry 0 and the closing vertex: 2 + 1 for the polyline, 3 + 1 + 1 for the
    // hatch and 4 + 1 + 1 for the zones. A text has no coordinates, so the four from the defaults
    // must be gone.
    const Case cases[] = {
        {"polyline", polyline, false, 3},
        {"hatch", hatch, false, 5},
        {"text", text, false, 0},
        {"zone", Zone(category), false, 6},
        {"zone whose stamp is refused", Zone(category), true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refuseStamp)
            Host::InjectFault("ACAPI_LibPart_GetParams", "1", APIERR_BADINDEX);
        ASSERT_EQ(Write(context, c.element), SyncResult::Created);
        // Checked after each write, so that a block still held or released twice is reported under
        // the case that caused it. Clearing the misuses keeps one failure from spreading to the
        // cases after it.
        EXPECT_TRUE(Host::LiveBlocks().empty());
        EXPECT_EQ(Host::Misuses(), std::vector<std::string>{});
        Host::Misuses().clear();
        const Host::ElementMemoData memo = MemoOf(PlacedElementGuids().back());
        EXPECT_EQ(memo.coords.size(), c.coords);
        if (c.element == text) {
            EXPECT_EQ(memo.text, "mine");
        }
        if (c.element->DisplayName() == std::string("ZoneElement")) {
            // Parameters are missing exactly when the stamp was refused; those from the tool's
            // defaults must not stand in for them.
            EXPECT_EQ(memo.params.empty(), c.refuseStamp);
        }
    }
}

TEST_F(ElementResourcesTest, ZoneTextsMustFitTheirFields) {
    HostTesting::AddFill(u"Solid", APIFill_Solid);
    AddStamp();
    SynchronizationContext context;
    auto category = WrittenCategory(context);
    struct Case {
        size_t nameLength, numberLength;
        bool fits;
    };
    // The limits are 255 characters for the name and 31 for the number, and one more makes the
    // write throw. Text is refused, not cut short. Each case leaves the other field empty, so only
    // one limit is tested at a time.
    const std::vector<Case> cases = {{255, 0, true}, {256, 0, false}, {0, 31, true}, {0, 32, false}};
    size_t created = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "name " << c.nameLength << ", number " << c.numberLength);
        auto zone = Zone(category);
        zone->name = std::u16string(c.nameLength, u'n');
        zone->number = std::u16string(c.numberLength, u'1');
        if (c.fits) {
            ASSERT_EQ(Write(context, zone), SyncResult::Created);
            ++created;
            const API_ZoneType placed = ElementOf(PlacedElementGuids().back()).zone;
            EXPECT_EQ(std::u16string(placed.roomName), zone->name);
            EXPECT_EQ(std::u16string(placed.roomNoStr), zone->number);
        } else {
            EXPECT_EQ(MessageOf([&] { Write(context, zone); }), "CopyString: limit exceeded!");
        }
        // Also checked after a refused text, where the count must not have grown.
        EXPECT_EQ(PlacedElementGuids().size(), created);
    }
}

// A zone cannot do without its category, whereas an element without a layer takes the tool's. A
// category unknown to the context and a null one give different messages, and neither leaves a
// zone behind.
TEST_F(ElementResourcesTest, ZoneCategoryMustBeWrittenThroughTheContext) {
    HostTesting::AddFill(u"Solid", APIFill_Solid);
    SynchronizationContext context;
    auto unwritten = std::make_shared<ZoneCategoryAttribute>();
    unwritten->name = u"Unwritten";
    EXPECT_NE(MessageOf([&] { Write(context, Zone(unwritten)); }).find("not imported yet"),
              std::string::npos);
    EXPECT_NE(MessageOf([&] { Write(context, Zone(nullptr)); }).find("obj is null!"), std::string::npos);
    EXPECT_TRUE(PlacedElementGuids().empty());
}

TEST_F(ElementResourcesTest, ARefusedCommandIsASyncException) {
    // Under this policy the host turns down the command the write runs in. That has to surface as
    // a SyncException, not as a Failed result.
    Host::SetChangePolicy(Host::ChangePolicy::OnlyUndoable);
    auto line = std::make_shared<LineElement>();
    SynchronizationContext context;
    EXPECT_THROW(Write(context, line), SyncException);
    EXPECT_TRUE(PlacedElementGuids().empty());
    // Puts back the policy under which writes inside commands work. The checks above are EXPECT
    // ones, which do not leave the test on failure, so this line is still reached.
    Host::SetChangePolicy(Host::ChangePolicy::InsideCommands);
}

} // namespace
