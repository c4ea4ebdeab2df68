/*
 * Checks the range types in two roles: telling whether a value lies inside, and drawing a random
 * value from a generator. The two roles treat the ends differently: an integer range accepts its
 * maximum in Check, yet a draw leaves it out unless both ends are equal. The generators are passed
 * in by the tests with fixed seeds, so draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Core/Exception.h"
#include "foundation/Utilities/Numbers/Range/RangeFloat.h"
#include "foundation/Utilities/Numbers/Range/RangeInt.h"
#include "foundation/Utilities/Numbers/Range/RangeVector2Int.h"
#include "foundation/Utilities/Numbers/Range/RangeVector3.h"

namespace {

using Utilities::Numbers::RandomExtensions;
using namespace Utilities::Numbers::Range;

TEST(RangeTest, FloatRangesExcludeTheirEndsAndIntegerRangesIncludeThem) {
    RangeFloat floats(1, 2);
    EXPECT_FALSE(floats.Check(1));
    EXPECT_FALSE(floats.Check(2));
    EXPECT_TRUE(floats.Check(1.5f));
    RangeInt ints(1, 2);
    EXPECT_TRUE(ints.Check(1));
    EXPECT_TRUE(ints.Check(2));
    EXPECT_FALSE(ints.Check(3));
    RangeVector2Int grid(RangeInt(0, 1), RangeInt(5, 6));
    EXPECT_TRUE(grid.Check({1, 5}));
    EXPECT_FALSE(grid.Check({1, 7}));
}

TEST(RangeTest, IntegerDrawsNeverReturnTheTopAndRejectAnInvertedRange) {
    RandomExtensions::Generator random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(RangeInt(0, 2).GetRandom(random));
        // With equal ends there is no value below the maximum, so 3 itself comes back instead of
        // an error. An inverted range such as 4 to 1 throws.
        EXPECT_EQ(RangeInt(3, 3).GetRandom(random), 3);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    EXPECT_THROW(RangeInt(4, 1).GetRandom(random), Engine::ArgumentException);
    // The whole int range does not overflow.
    int wide = RangeInt(INT32_MIN, INT32_MAX).GetRandom(random);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(RangeTest, VectorDrawsAreRepeatableComponentByComponent) {
    RangeVector3 range(RangeFloat(0, 1), RangeFloat(10, 20), RangeFloat(-5, -4));
    RandomExtensions::Generator a(42);
    RandomExtensions::Generator b(42);
    Engine::Vector3 first = range.GetRandom(a);
    EXPECT_TRUE(first.Equals(range.GetRandom(b)));

    // x, y and z come from successive draws of the same generator.
    RandomExtensions::Generator c(42);
    // The order of these three draws matters: each takes the next value of the sequence seeded
    // with 42, so swapping two lines would scale the wrong value into an interval.
    float x = RandomExtensions::RangeFloat(c, 0, 1);
    float y = RandomExtensions::RangeFloat(c, 10, 20);
    float z = RandomExtensions::RangeFloat(c, -5, -4);
    EXPECT_TRUE(first.Equals({x, y, z}));
    EXPECT_GE(first.y, 10.0f);
    EXPECT_LE(first.y, 20.0f);
}

TEST(RangeTest, FloatDrawsStayInsideAnInvertedRange) {
    RandomExtensions::Generator random(3);
    for (int i = 0; i < 100; ++i) {
        // The ends are passed high first, which also swaps the excluded end: 5 may be returned but
        // 2 may not. A blend 5 + u * (2 - 5) with u in [0, 1) gives just that, as u = 0 yields 5.
        double d = RandomExtensions::RangeDouble(random, 5, 2);
        EXPECT_GT(d, 2.0);
        EXPECT_LE(d, 5.0);
        double u = RandomExtensions::NextDouble(random);
        EXPECT_GE(u, 0.0);
        EXPECT_LT(u, 1.0);
    }
}

}  // namespace
