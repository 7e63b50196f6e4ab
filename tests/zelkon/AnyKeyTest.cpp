/*
 * Checks a key that can hold a value of differing types, or none. The first test compares keys
 * from outside, the second works on the models underneath, and the third covers copying and typed
 * reads. Equality and hashing are tested together, because a hashed container finds a key again
 * just when equal keys hash alike.
 */
#include "zelkon/AnyKey.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <typeinfo>

namespace {

using zelkon::AnyKey;

TEST(AnyKey, EqualOnlyForTheSameTypeAndValueAndEqualKeysHashEqually) {
    // NaN differs from itself, so a key with NaN in either component is unequal even to one built
    // from the same numbers. The signed zeros are the opposite case: their bits differ, yet they
    // compare equal and so must hash alike.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct Case {
        const char* what;
        AnyKey a;
        AnyKey b;
        bool equal;
    } cases[] = {
        {"both empty", AnyKey(), AnyKey(), true},
        {"empty and a box", AnyKey(), AnyKey(glm::dvec2(0, 0)), false},
        {"same box", AnyKey(glm::dvec2(16, 24)), AnyKey(glm::dvec2(16.0, 24.0)), true},
        {"other width", AnyKey(glm::dvec2(16, 24)), AnyKey(glm::dvec2(17, 24)), false},
        {"other height", AnyKey(glm::dvec2(16, 24)), AnyKey(glm::dvec2(16, 25)), false},
        {"swapped", AnyKey(glm::dvec2(16, 24)), AnyKey(glm::dvec2(24, 16)), false},
        {"signed zeros", AnyKey(glm::dvec2(0.0, 0.0)), AnyKey(glm::dvec2(-0.0, -0.0)), true},
        {"NaN width", AnyKey(glm::dvec2(nan, 16)), AnyKey(glm::dvec2(nan, 16)), false},
        {"NaN height", AnyKey(glm::dvec2(16, nan)), AnyKey(glm::dvec2(16, nan)), false},
        {"int and long", AnyKey(16), AnyKey(16L), false},
        {"int and double", AnyKey(16), AnyKey(16.0), false},
        {"same text", AnyKey(std::string("s")), AnyKey(std::string("s")), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a.Equals(c.b), c.equal);
        EXPECT_EQ(c.b.Equals(c.a), c.equal);
        // Hashes are compared for equal pairs alone, since unequal keys may collide.
        if (c.equal) {
            EXPECT_EQ(c.a.Hash(), c.b.Hash());
        }
    }
}

TEST(AnyKey, TheModelsFollowTheirContract) {
    const AnyKey::EmptyKeyModel empty;
    EXPECT_EQ(empty.Hash(), 0u);
    EXPECT_TRUE(empty.Clone()->Equals(empty));

    const AnyKey::Model<glm::dvec2> box(glm::dvec2(3, 4));
    const auto clone = box.Clone();
    EXPECT_TRUE(clone->Equals(box));
    EXPECT_EQ(clone->Hash(), box.Hash());
    EXPECT_FALSE(box.Equals(empty));
    EXPECT_FALSE(empty.Equals(box));
}

TEST(AnyKey, CopiesOwnTheirValueAndGetChecksTheType) {
    AnyKey original(glm::dvec2(100, 50));
    AnyKey copy(original);
    AnyKey assigned;
    assigned = original;
    // Replacing the original after both copies were taken shows that they hold their own value:
    // they still read (100, 50) while the original reads (1, 1).
    original = AnyKey(glm::dvec2(1, 1));

    for (const AnyKey* key : {&copy, &assigned}) {
        EXPECT_TRUE(key->HasValue());
        EXPECT_EQ(key->Get<glm::dvec2>(), glm::dvec2(100, 50));
        EXPECT_FALSE(key->Equals(original));
        // vec2 holds floats and dvec2 doubles, so the read is refused and not converted.
        EXPECT_THROW(key->Get<glm::vec2>(), std::bad_cast);
    }
    EXPECT_EQ(original.Get<glm::dvec2>(), glm::dvec2(1, 1));

    const AnyKey empty;
    EXPECT_FALSE(empty.HasValue());
    EXPECT_THROW(empty.Get<glm::dvec2>(), std::bad_cast);
}

} // namespace
