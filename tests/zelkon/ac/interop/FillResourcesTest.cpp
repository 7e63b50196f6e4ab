#include "zelkon/ac/interop/FillResources.hpp"

#include "host/testing/AttributeBuilders.hpp"
#include "host/testing/HostTest.hpp"
#include "tests/zelkon/ac/interop/InteropTestSupport.hpp"

#include <cmath>
#include <limits>

namespace {

using namespace zelkon::ac;
using namespace zelkon::ac::interop;
using HostTesting::AttributeNamed;
using InteropTesting::Named;

OffsetedFillLine Line(double frequency, std::vector<double> dashes, std::vector<double> gaps) {
    OffsetedFillLine line;
    line.frequency = frequency;
    line.angle = frequency / 10;
    line.offsetLine = frequency / 100;
    line.offset = glm::dvec2(frequency, -frequency);
    line.dashes = std::move(dashes);
    line.gaps = std::move(gaps);
    return line;
}

class FillResourcesTest : public InteropTesting::InCommandTest {
protected:
    // The fill as the project holds it after writing it.
    template <typename T> const Host::AttributeEntry& Write(const std::shared_ptr<T>& fill) {
        EXPECT_EQ(context.Model2API(fill), SyncResult::Created);
        const Host::AttributeEntry* stored = AttributeNamed(API_FilltypeID, fill->name);
        if (stored == nullptr)
            throw std::runtime_error("not written");
        return *stored;
    }
    SynchronizationContext context;
};

TEST_F(FillResourcesTest, SharedFieldsReachTheHostUnchanged) {
    auto fill = Named<SolidFillAttribute>(u"Shared");
    fill->flags = ScaledFill | SurfaceFill;
    fill->pattern = {0x01, 0x80, 0xFF, 0x00, 0x7E, 0x42, 0x24, 0x18};
    fill->spacingX = 0.125;
    fill->spacingY = 3.5;
    fill->angle = -0.75;
    fill->percent = 42;

    const API_FilltypeType& stored = Write(fill).record.filltype;
    EXPECT_EQ(stored.head.flags, 9);
    EXPECT_EQ(std::vector<UInt8>(stored.bitPattern.bytes, stored.bitPattern.bytes + 8),
              std::vector<UInt8>(fill->pattern.begin(), fill->pattern.end()));
    EXPECT_EQ(stored.xSpacing, 0.125);
    EXPECT_EQ(stored.ySpacing, 3.5);
    EXPECT_EQ(stored.angle, -0.75);
    EXPECT_EQ(stored.percentage, 42);
}

TEST_F(FillResourcesTest, SolidFillBelowOnePercentIsTheEmptyFill) {
    const struct {
        double percent;
        API_FillSubtype subType;
    } cases[] = {
        {0.005, APIFill_Empty},
        {0, APIFill_Empty},
        {0.01, APIFill_Solid},
        {100, APIFill_Solid},
        {std::numeric_limits<double>::quiet_NaN(), APIFill_Solid},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        auto fill = Named<SolidFillAttribute>(u"Solid " + std::u16string(1, u'a' + n++));
        fill->percent = c.percent;
        const API_FilltypeType& stored = Write(fill).record.filltype;
        EXPECT_EQ(stored.subType, c.subType);
        if (!std::isnan(c.percent)) {
            EXPECT_EQ(stored.percentage, c.percent);
        }
    }
}

TEST_F(FillResourcesTest, VectorFillLinesAndTheirDashesAndGaps) {
    auto fill = Named<VectorFillAttribute>(u"Brick");
    fill->c1 = glm::dvec2(1, 2);
    fill->c2 = glm::dvec2(3, 4);
    fill->lines = {Line(1, {1, 2}, {0.1, 0.2}),
                   Line(2, {7}, {}), // dashes and gaps do not pair: no parts, nothing appended
                   Line(3, {3, 4, 5}, {0.3, 0.4, 0.5})};

    const Host::AttributeEntry& stored = Write(fill);
    EXPECT_EQ(stored.record.filltype.subType, APIFill_Vector);
    EXPECT_EQ(stored.record.filltype.lineCount, 3);
    EXPECT_EQ(stored.record.filltype.c1.x, 1);
    EXPECT_EQ(stored.record.filltype.c2.y, 4);
    ASSERT_EQ(stored.fillLines.size(), 3u);
    const struct {
        Int16 parts;
        Int32 offset;
    } expected[] = {{4, 0}, {0, 0}, {6, 4}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const API_FillLine& line = stored.fillLines[i];
        EXPECT_EQ(line.frequency, i + 1.0);
        EXPECT_EQ(line.angle, (i + 1.0) / 10);
        EXPECT_EQ(line.offsetLine, (i + 1.0) / 100);
        EXPECT_EQ(line.offset.x, i + 1.0);
        EXPECT_EQ(line.offset.y, -(i + 1.0));
        EXPECT_EQ(line.filler, 0);
        EXPECT_EQ(line.partCount, expected[i].parts);
        EXPECT_EQ(line.partOffset, expected[i].offset);
    }
    EXPECT_EQ(stored.lineLengths, (std::vector<double>{1, 0.1, 2, 0.2, 3, 0.3, 4, 0.4, 5, 0.5}));
}

TEST_F(FillResourcesTest, VectorFillWithoutLines) {
    const Host::AttributeEntry& stored = Write(Named<VectorFillAttribute>(u"Empty"));
    EXPECT_EQ(stored.record.filltype.lineCount, 0);
    EXPECT_TRUE(stored.fillLines.empty());
    EXPECT_TRUE(stored.lineLengths.empty());
}

TEST_F(FillResourcesTest, SymbolFillLinesAndArcs) {
    auto fill = Named<SymbolFillAttribute>(u"Gravel");
    fill->c1 = glm::dvec2(0.5, 0);
    fill->c2 = glm::dvec2(0, 0.5);
    fill->lines = {zelkon::geom::LineSegment<double, 2>(0, 0, 1, 1),
                   zelkon::geom::LineSegment<double, 2>(1, 0, 0, 1),
                   zelkon::geom::LineSegment<double, 2>(2, 2, 3, 2)};
    SymbolFillArc arc;
    arc.begin = glm::dvec2(1, 0);
    arc.origo = glm::dvec2(0, 0);
    arc.angle = 1.5;
    fill->arcs = {arc};

    const Host::AttributeEntry& stored = Write(fill);
    EXPECT_EQ(stored.record.filltype.subType, APIFill_Symbol);
    EXPECT_EQ(stored.record.filltype.lineCount, 3);
    EXPECT_EQ(stored.record.filltype.arcCount, 1);
    EXPECT_EQ(stored.record.filltype.c1.x, 0.5);
    ASSERT_EQ(stored.symbolLines.size(), 3u);
    EXPECT_EQ(stored.symbolLines[1].begin.x, 1);
    EXPECT_EQ(stored.symbolLines[1].end.y, 1);
    EXPECT_EQ(stored.symbolLines[2].begin.y, 2);
    EXPECT_EQ(stored.symbolLines[2].end.x, 3);
    ASSERT_EQ(stored.symbolArcs.size(), 1u);
    EXPECT_EQ(stored.symbolArcs[0].begin.x, 1);
    EXPECT_EQ(stored.symbolArcs[0].origin.x, 0);
    EXPECT_EQ(stored.symbolArcs[0].angle, 1.5);
}

TEST_F(FillResourcesTest, ImageFillTextureMustFitItsField) {
    auto fill = Named<ImageFillAttribute>(u"Picture");
    fill->c1 = glm::dvec2(2, 0);
    fill->textureStatus = 3;
    fill->textureSizeX = 1.25;
    fill->textureSizeY = 2.5;
    fill->textureAngle = 0.5;
    fill->textureName = std::u16string(255, u'\u00e9');

    const API_FilltypeType& stored = Write(fill).record.filltype;
    EXPECT_EQ(stored.subType, APIFill_Image);
    EXPECT_EQ(std::u16string(stored.texture.name, 255), fill->textureName);
    EXPECT_EQ(stored.texture.name[255], 0);
    EXPECT_EQ(stored.texture.status, 3);
    EXPECT_EQ(stored.texture.xSize, 1.25);
    EXPECT_EQ(stored.texture.ySize, 2.5);
    EXPECT_EQ(stored.texture.rotation, 0.5);
    EXPECT_EQ(stored.c1.x, 2);

    auto tooLong = Named<ImageFillAttribute>(u"Too long");
    tooLong->textureName = std::u16string(256, u'x');
    try {
        context.Model2API(tooLong);
        FAIL() << "no exception";
    } catch (const zelkon::ZelkonException& e) {
        EXPECT_STREQ(e.what(), "CopyString: limit exceeded!");
    }
    EXPECT_EQ(AttributeNamed(API_FilltypeID, u"Too long"), nullptr);
    EXPECT_EQ(CallsOf("ACAPI_Attribute_CreateExt").size(), 1u);
}

// A resource that reads the host attribute of a name.
template <typename R> struct Reader : R {
    explicit Reader(const std::u16string& name) { this->name = GS::UniString(name); }
    const API_AttributeDefExt& Definitions() const { return this->definitions; }
};

TEST_F(FillResourcesTest, ReadBackSharedFields) {
    auto fill = Named<VectorFillAttribute>(u"Round trip");
    fill->flags = SectionFill;
    fill->pattern = {1, 2, 3, 4, 5, 6, 7, 8};
    fill->spacingX = 0.5;
    fill->spacingY = 0.25;
    fill->angle = 1;
    fill->percent = 7;
    fill->lines = {Line(1, {1}, {2})};
    ASSERT_EQ(context.Model2API(fill), SyncResult::Created);

    for (const DefinitionLevel level : {DefinitionLevel::Header, DefinitionLevel::Definitions}) {
        SCOPED_TRACE(static_cast<int>(level));
        Reader<VectorFillResource> resource(fill->name);
        ASSERT_EQ(resource.SearchAPIObjectImpl(level), NoError);
        EXPECT_EQ(resource.Definitions().fill_lineItems != nullptr, level == DefinitionLevel::Definitions);
        VectorFillAttribute read;
        resource.Api2ModelImpl(read, context, level);
        EXPECT_EQ(read.name, fill->name);
        EXPECT_EQ(read.index, context.GetProxy(fill).index);
        EXPECT_EQ(read.flags, SectionFill);
        EXPECT_EQ(read.pattern, fill->pattern);
        EXPECT_EQ(read.spacingX, 0.5);
        EXPECT_EQ(read.spacingY, 0.25);
        EXPECT_EQ(read.angle, 1);
        EXPECT_EQ(read.percent, 7);
        EXPECT_TRUE(read.lines.empty()); // lines are not read back
    }

    Reader<SolidFillResource> missing(u"Missing");
    EXPECT_NE(missing.SearchAPIObjectImpl(DefinitionLevel::Header), NoError);
    Reader<SolidFillResource> nameless(u"");
    try {
        nameless.SearchAPIObjectImpl(DefinitionLevel::Header);
        FAIL() << "no exception";
    } catch (const SyncException& e) {
        EXPECT_EQ(e.GetCode(), -7003);
        EXPECT_STREQ(e.what(), "Insufficent information for SearchAPIObjectImpl()");
    }
}

} // namespace
