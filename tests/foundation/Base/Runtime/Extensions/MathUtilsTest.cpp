/*
 * Checks the MathUtils helpers for powers, angle ranges, time conversion, signed z angles and
 * random chance. The tables fix the exact results at special values and range limits, where the
 * branches inside the helpers decide the outcome. The chance test is statistical, and seeds the
 * generator so that its count is repeatable.
 */
#include "foundation/Base/Runtime/Extensions/MathUtils.h"

#include "engine/Motion/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using KalvoraGames::Base::MathUtils;

TEST(MathUtilsTest, PositivePowFollowsItsSpecialCasesAndWraps) {
    // A value of zero or below is returned unchanged whatever the power, so -3 to the power 0
    // stays -3. For other values a negative power gives 1. Overflow wraps in 64 bits: 2^63 becomes
    // the minimum and 2^64 becomes 0.
    const struct {
        std::int64_t value;
        int power;
        std::int64_t expected;
    } cases[] = {{1, 100, 1}, {5, 0, 1},   {3, 3, 27},    {5, 1, 5},
                 {0, 0, 0},   {-3, 0, -3}, {2, 10, 1024}, {2, 63, std::numeric_limits<std::int64_t>::min()},
                 {2, 64, 0},  {7, -2, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(MathUtils::PositivePow(c.value, c.power), c.expected) << c.value << "^" << c.power;
    }
}

TEST(MathUtilsTest, CorrectAngleTo0To360AndMinus180To180) {
    // The limits are not symmetric: -360 gives 360 while 720 gives 0, and both 180 and -180 map to
    // 180 in the signed range.
    const struct {
        float angle, to0360, tom180;
    } cases[] = {{-10, 350, -10}, {370, 10, 10},  {720, 0, 0}, {180, 180, 180}, {-180, 180, 180},
                 {-360, 360, 0},  {359, 359, -1}, {0, 0, 0},   {-725, 355, -5}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(MathUtils::CorrectAngleTo_0_360(c.angle), c.to0360) << c.angle;
        EXPECT_FLOAT_EQ(MathUtils::CorrectAngleTo_m180_p180(c.angle), c.tom180) << c.angle;
    }
    float huge = MathUtils::CorrectAngleTo_0_360(1e20f);
    EXPECT_GE(huge, 0.0f);
    EXPECT_LT(huge, 360.0f);
    // The sign is dropped and partial turns are cut off: 725 / 360 is just over 2.
    EXPECT_FLOAT_EQ(MathUtils::AngleRotationsCount(-725), 2);
}

TEST(MathUtilsTest, SecondsToMillisFloorsAndSaturates) {
    EXPECT_EQ(MathUtils::SecondsToMillis(1.2345f), 1234);
    // Flooring differs from truncation here: -0.5 ms becomes -1, not 0.
    EXPECT_EQ(MathUtils::SecondsToMillis(-0.0005f), -1);
    EXPECT_EQ(MathUtils::SecondsToMillis(1e12f), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(MathUtils::SecondsToMillis(-1e12f), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(MathUtils::SecondsToMillis(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathUtilsTest, ZAngleIsMirroredForPositiveX) {
    const Engine::Vector3 up{0, 1, 0};
    EXPECT_FLOAT_EQ(MathUtils::GetZAngle_0_360({0, 1, 0}, up), 0);
    // Angles grow from up towards -x. For positive x the plain 90 degrees is mirrored to 360 - 90
    // = 270.
    EXPECT_FLOAT_EQ(MathUtils::GetZAngle_0_360({-1, 0, 0}, up), 90);
    EXPECT_FLOAT_EQ(MathUtils::GetZAngle_0_360({1, 0, 0}, up), 270);
    EXPECT_FLOAT_EQ(MathUtils::GetZAngle_0_360({0, 0, 0}, up), 0);
    // Two directions give the difference of their angles, here 270 and 90, hence 180.
    EXPECT_FLOAT_EQ(MathUtils::GetZAngle_0_360(Engine::Vector3{1, 0, 0}, Engine::Vector3{-1, 0, 0}, up), 180);
    // The given angle is subtracted from that of the direction: 90 - 100 = -10, which wraps to
    // 350.
    EXPECT_FLOAT_EQ(MathUtils::GetZAngle_0_360(100.0f, Engine::Vector3{-1, 0, 0}, up), 350);
}

}  // namespace

namespace {

TEST(MathUtilsTest, ChanceIsTrueWhenTheDrawReachesTheChance) {
    Engine::Random::InitState(9);
    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_TRUE(MathUtils::Chance(0.0f));
        // About one draw in ten reaches 0.9, so some 100 hits are expected in 1000 rounds. The
        // limits of 50 and 150 lie roughly five standard deviations away.
        hits += MathUtils::Chance(0.9f) ? 1 : 0;
    }
    // True with probability 1 - chance.
    EXPECT_GT(hits, 50);
    EXPECT_LT(hits, 150);
}

}  // namespace
