/*
 * Checks directed rounding to integers and an integer power, with opposite rules for results that
 * are too large: rounding saturates at the type's limits, while the power wraps around.
 */
#include "foundation/Utilities/Numbers/MathRoundUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using KalvoraGames::Zelvane::MathRoundUtils;
using Mode = MathRoundUtils::ERoundMode;

TEST(MathRoundUtilsTest, RoundFloorsOrCeilsAndSaturates) {
    const struct {
        float value;
        Mode mode;
        std::int32_t expected;
    } cases[] = {
        {2.0f, Mode::Floor, 2},
        {2.0f, Mode::Ceil, 2},
        {-1.5f, Mode::Floor, -2},
        {-1.5f, Mode::Ceil, -1},
        {99.2f, Mode::Ceil, 100},
        {0.1f, Mode::Ceil, 1},
        {1e20f, Mode::Ceil, std::numeric_limits<std::int32_t>::max()},
        {-1e20f, Mode::Floor, std::numeric_limits<std::int32_t>::min()},
        {std::numeric_limits<float>::quiet_NaN(), Mode::Floor, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathRoundUtils::Round(c.value, c.mode), c.expected) << c.value;
    }
    // A double argument yields a 64-bit result, so 1e300 saturates at the larger limit.
    EXPECT_EQ(MathRoundUtils::Round(-2.5, Mode::Floor), -3);
    EXPECT_EQ(MathRoundUtils::Round(1e300, Mode::Ceil), std::numeric_limits<std::int64_t>::max());
}

TEST(MathRoundUtilsTest, PowWrapsModulo2To32) {
    EXPECT_EQ(MathRoundUtils::Pow(2, 10), 1024);
    EXPECT_EQ(MathRoundUtils::Pow(5, 0), 1);
    // A negative exponent gives 0, the integer part of 1 / 5.
    EXPECT_EQ(MathRoundUtils::Pow(5, -1), 0);
    EXPECT_EQ(MathRoundUtils::Pow(-3, 3), -27);
    EXPECT_EQ(MathRoundUtils::Pow(2, 31), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(MathRoundUtils::Pow(2, 32), 0);
    // 3^21 is 10460353203; taking away 2 * 2^32 leaves 1870418611.
    EXPECT_EQ(MathRoundUtils::Pow(3, 21), 1870418611);
}

}  // namespace
