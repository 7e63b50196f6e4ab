#include "src/db/Decimals.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Decimals, AValueIsCutAsItIsWrittenNotAsItIsStored) {
    const struct {
        double value;
        int decimals;
        double cut;
    } cases[] = {
        // Exact values of four decimals or fewer stay as they are, though value * 10000 is below.
        {0.69, 4, 0.69},
        {0.57, 4, 0.57},
        {0.035, 4, 0.035},
        {0.6899, 4, 0.6899},
        {0.0029, 4, 0.0029},
        {1.0, 4, 1.0},
        {-0.69, 4, -0.69},
        // More decimals are cut, not rounded.
        {0.12345, 4, 0.1234},
        {0.68999, 4, 0.6899},
        {0.12349999999999, 4, 0.1234},
        {999.89999, 4, 999.8999},
        {0.00125, 4, 0.0012},
        {0.00009, 4, 0.0},
        {-0.12345, 4, -0.1234},
        // Three decimals for the U value, none for whole units.
        {1.0 / 0.17, 3, 5.882},
        {0.57 / 0.1, 3, 5.7},
        {0.69 / 0.1, 3, 6.9},
        {1.001, 3, 1.001},
        {1234.9, 0, 1234.0},
        {1e300, 4, 1e300},
        {5e-324, 4, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
        EXPECT_EQ(c.cut, Corvane::CutDecimals(c.value, c.decimals));
    }
    EXPECT_TRUE(std::isnan(Corvane::CutDecimals(std::numeric_limits<double>::quiet_NaN(), 4)));
    EXPECT_EQ(std::numeric_limits<double>::infinity(),
              Corvane::CutDecimals(std::numeric_limits<double>::infinity(), 4));
}

} // namespace
