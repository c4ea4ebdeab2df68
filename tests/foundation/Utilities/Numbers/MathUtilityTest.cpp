/*
 * Checks wrapping an integer into a range that includes its minimum and excludes its maximum, for
 * values on either side.
 */
#include "foundation/Utilities/Numbers/MathUtility.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using Utilities::Numbers::MathUtility;

TEST(MathUtilityTest, LoopWrapsIntoTheHalfOpenRange) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const struct {
        std::int32_t value, min, max, expected;
    } cases[] = {
        {5, 0, 5, 0},        {7, 0, 5, 2},
        {-1, 0, 5, 4},       {-5, 0, 5, 0},
        {-6, 0, 5, 4},       {3, 0, 5, 3},
        {100, 3, 3, 100},    {-100, 3, 3, -100},
        {9, 2, 4, 3},        {kMax, kMin, kMax, kMin},  // spans nearly the whole int range without overflow
        {kMin, -1, kMax, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathUtility::Loop(c.value, c.min, c.max), c.expected)
            << c.value << " in " << c.min << ".." << c.max;
    }
}

}  // namespace
