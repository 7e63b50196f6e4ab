#include "zelkon/ZelkonException.hpp"
#include "zelkon/geom/AABB.hpp"
#include "zelkon/geom/GeometryException.hpp"
#include "zelkon/geom/GeometryFlags.hpp"
#include "zelkon/geom/Lines.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace zelkon::geom;
using Box = AABB<double, 2>;
const double inf = std::numeric_limits<double>::infinity();

TEST(ApproximateComparer, DefaultTolerances) {
    const auto& d = ApproximateComparer<double>::DefaultComparer();
    EXPECT_EQ(d.linear, 1e-5);
    EXPECT_EQ(d.negLinear, -1e-5);
    EXPECT_EQ(d.square, 1.0000000000000002e-10);
    EXPECT_EQ(d.negSquare, -1.0000000000000002e-10);
    EXPECT_NEAR(d.third, 3.16227766016838e-08, 1e-20);
    EXPECT_EQ(d.negThird, -d.third);

    const auto& f = ApproximateComparer<float>::DefaultComparer();
    EXPECT_EQ(f.linear, 1e-5f);
    EXPECT_FLOAT_EQ(f.square, 1e-10f);
    EXPECT_FLOAT_EQ(f.third, 3.16227766e-08f);

    // One shared object behind every class's DefaultApx().
    EXPECT_EQ(&Box::DefaultApx(), &d);
    EXPECT_EQ(&Line2<double>::DefaultApx(), &d);
    EXPECT_EQ((&LineSegment<double, 2>::DefaultApx()), &d);
    EXPECT_EQ((&LineSegment<float, 2>::DefaultApx()), &f);
}

TEST(ApproximateComparer, TestsAreStrict) {
    const auto& apx = ApproximateComparer<double>::DefaultComparer();
    EXPECT_TRUE(apx.IsZero(0.99e-5));
    EXPECT_FALSE(apx.IsZero(1e-5));
    EXPECT_FALSE(apx.IsZero(-1e-5));
    EXPECT_TRUE(apx.IsSquareZero(-0.5e-10));
    EXPECT_FALSE(apx.IsSquareZero(2e-10));
    EXPECT_TRUE(apx.Equal({1, 2}, {1 + 5e-6, 2 - 5e-6}));
    EXPECT_FALSE(apx.Equal({1, 2}, {1, 2.0001}));
    EXPECT_TRUE(apx.IsAbove(1.00002, 1));
    EXPECT_FALSE(apx.IsAbove(1.000005, 1));
}

TEST(AABB, EmptyInfiniteAndDefaultBoxes) {
    EXPECT_EQ(Box::Identity().min, glm::dvec2(inf));
    EXPECT_EQ(Box::Identity().max, glm::dvec2(-inf));
    EXPECT_FALSE(Box::Identity().IsValid());
    EXPECT_EQ(&Box::Identity(), &Box::Identity());
    EXPECT_EQ(Box::Infinite().min, glm::dvec2(-inf));
    EXPECT_EQ(Box::Infinite().max, glm::dvec2(inf));
    EXPECT_TRUE(Box::Infinite().IsValid());

    const Box defaulted;
    EXPECT_EQ(defaulted.min, glm::dvec2(0));
    EXPECT_EQ(defaulted.max, glm::dvec2(0));
    EXPECT_TRUE(defaulted.IsValid());
}

TEST(AABB, Validity) {
    const struct {
        const char* name;
        Box box;
        bool valid;
    } cases[] = {
        {"one point", Box::FromPoints({3, 4}), true},
        {"max below min by less than the tolerance", Box({1, 1}, {1 - 5e-6, 1 - 5e-6}), true},
        {"max below min by the tolerance", Box({1, 1}, {1 - 1e-5, 1}), false},
        {"empty in y only", Box({0, 2}, {5, 1}), false},
        {"ordinary", Box({0, 0}, {5, 1}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.box.IsValid(), c.valid);
    }
    const AABB<double, 3> flat({0, 0, 1}, {1, 1, 0});
    EXPECT_FALSE(flat.IsValid());
}

TEST(AABB, UnionsAndCorners) {
    const Box box({1, 2}, {3, 5});
    const Box fromIdentity = Box::Union(Box::Identity(), box);
    EXPECT_EQ(fromIdentity.min, box.min);
    EXPECT_EQ(fromIdentity.max, box.max);

    Box grown = Box::Identity();
    grown += Box::FromPoints({0, 4});
    grown += box;
    EXPECT_EQ(grown.Min(), glm::dvec2(0, 2));
    EXPECT_EQ(grown.Max(), glm::dvec2(3, 5));
    EXPECT_EQ(box.Center(), glm::dvec2(2, 3.5));

    const Box swapped = -box;
    EXPECT_EQ(swapped.min, box.max);
    EXPECT_EQ(swapped.max, box.min);

    const Box two = Box::FromPoints({3, -1}, {1, 4});
    EXPECT_EQ(two.min, glm::dvec2(1, -1));
    EXPECT_EQ(two.max, glm::dvec2(3, 4));
    const Box three = Box::FromPoints({3, -1}, {1, 4}, {2, 7});
    EXPECT_EQ(three.min, glm::dvec2(1, -1));
    EXPECT_EQ(three.max, glm::dvec2(3, 7));

    const auto cube = AABB<float, 3>::FromPoints({1, 2, 3}, {0, 5, -1});
    EXPECT_EQ(cube.min, glm::vec3(0, 2, -1));
    EXPECT_EQ(cube.max, glm::vec3(1, 5, 3));
}

TEST(GeometryFlags, ValuesAndNames) {
    const struct {
        GeometryFlags flag;
        int value;
        const char* name;
    } kinds[] = {
        {GeometryFlags::Line, 70, "Line"},
        {GeometryFlags::LineSegment, 150, "LineSegment"},
        {GeometryFlags::Circle, 266, "Circle"},
        {GeometryFlags::CircularArc, 538, "CircularArc"},
    };
    EXPECT_EQ(GeometryNameTable.valueToName.size(), 4u);
    EXPECT_EQ(GeometryNameTable.nameToValue.size(), 4u);
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(static_cast<int>(k.flag), k.value);
        EXPECT_EQ(k.value & 2, 2);
        EXPECT_EQ(GeometryNameTable.valueToName.at(k.flag), k.name);
        EXPECT_EQ(GeometryNameTable.nameToValue.at(k.name), k.flag);
    }
    EXPECT_EQ(static_cast<int>(GeometryFlags::None), 0);
    EXPECT_EQ(static_cast<int>(GeometryFlags::Point), 1);
}

TEST(EnumNameTable, FirstPairWinsForARepeatedValue) {
    enum class Colour { Red, Green };
    const zelkon::EnumNameTable<Colour> table{
        {Colour::Red, "red"}, {Colour::Green, "green"}, {Colour::Red, "rot"}};
    EXPECT_EQ(table.valueToName.at(Colour::Red), "red");
    EXPECT_EQ(table.nameToValue.count("rot"), 0u);
    EXPECT_EQ(table.nameToValue.at("green"), Colour::Green);
}

TEST(GeometryException, FamilyOutsideZelkonException) {
    try {
        throw PolyBuildException("Segment point mismatch!");
    } catch (const zelkon::ZelkonException&) {
        FAIL() << "caught as ZelkonException";
    } catch (const GeometryException& e) {
        EXPECT_STREQ(e.what(), "Segment point mismatch!");
    }
    const ZeroDirectionVectorException zero("Direction vector of a line can't be zero!");
    const std::runtime_error& base = zero;
    EXPECT_STREQ(base.what(), "Direction vector of a line can't be zero!");
}

} // namespace
