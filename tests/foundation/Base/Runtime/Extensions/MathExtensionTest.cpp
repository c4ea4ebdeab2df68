/*
 * Checks the numeric helpers of MathExtension: clamping, range mapping, angles, integer arithmetic
 * and random rotation. Most tests walk a table of inputs with expected results, concentrating on
 * reversed or empty ranges, NaN, infinity and values at the limits. The random rotation test seeds
 * the engine's generator to stay repeatable.
 */
#include "foundation/Base/Runtime/Extensions/MathExtension.h"

#include "engine/Motion/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using KalvoraGames::Base::MathExtension;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Here min may exceed max on purpose, since the outcome then shows which bound is checked first.
struct ClampCase {
    float value, min, max, expected;
};

TEST(MathExtensionTest, ClampFollowsTheOrderingOfItsChecks) {
    // The lower bound is checked first. With min 3 and max 1, the value 2 is below 3 and gives 3,
    // while 4 passes that check, exceeds 1 and gives 1.
    const ClampCase cases[] = {
        {5, 0, 3, 3},     {-1, 0, 3, 0},   {2, 3, 1, 3},    {2.5f, 3, 1, 3},
        {4, 3, 1, 1},     {1, 0, 3, 1},    {kNaN, 0, 3, 0},  // NaN is below every number
        {-kInf, 0, 3, 0}, {kInf, 0, 3, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathExtension::Clamp(c.value, c.min, c.max), c.expected)
            << c.value << " in " << c.min << ".." << c.max;
    }
    EXPECT_TRUE(std::isnan(MathExtension::Clamp(1.0f, 0.0f, kNaN)));  // above a NaN maximum
    // NaN ranks below every number, so 1 is not under this minimum and stays unchanged.
    EXPECT_EQ(MathExtension::Clamp(1.0f, kNaN, 3.0f), 1.0f);
    EXPECT_EQ(MathExtension::Clamp(5, 0, 3), 3);
    EXPECT_EQ(MathExtension::Clamp(std::string("m"), std::string("a"), std::string("k")), "k");
}

struct LerpCase {
    float f0, f1, x0, x1, x, lerp, lerpClamp;
};

TEST(MathExtensionTest, LerpAndLerpClampMapBetweenRanges) {
    // Reversed x ranges work as well: for x from 1 to 0, x = 0.25 lies 0.75 of the way along and
    // gives 7.5. An x range of no or almost no width gives 3, midway between 2 and 4, instead of
    // dividing by a tiny number.
    const LerpCase cases[] = {
        {0, 10, 0, 1, 0.5f, 5, 5},        {0, 10, 0, 1, 2, 20, 10},     {0, 10, 0, 1, -1, -10, 0},
        {0, 10, 1, 0, 0.25f, 7.5f, 7.5f}, {0, 10, 1, 0, 2, -10, 0},     {0, 10, 1, 0, -1, 20, 10},
        {2, 4, 3, 3, 100, 3, 3},          {2, 4, 3, 3.00005f, 0, 3, 3},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(MathExtension::Lerp(c.f0, c.f1, c.x0, c.x1, c.x), c.lerp)
            << c.x0 << ".." << c.x1 << " at " << c.x;
        EXPECT_FLOAT_EQ(MathExtension::LerpClamp(c.f0, c.f1, c.x0, c.x1, c.x), c.lerpClamp)
            << c.x0 << ".." << c.x1 << " at " << c.x;
    }
}

TEST(MathExtensionTest, CorrectAngleBringsAnglesIntoMinus180To180AndEndsOnHugeOnes) {
    // Both ends are kept as they are, so 180 and -180 are not merged: 540 becomes 180 but -540
    // becomes -180.
    const std::pair<float, float> cases[] = {{540, 180},  {-540, -180}, {180, 180}, {-180, -180},
                                             {200, -160}, {-200, 160},  {360, 0},   {725, 5}};
    for (auto [angle, expected] : cases) {
        EXPECT_FLOAT_EQ(MathExtension::CorrectAngle_m180_p180(angle), expected) << angle;
    }
    // At this size, subtracting 360 from a float changes nothing, so reducing the angle by
    // repeated subtraction would never end.
    float huge = MathExtension::CorrectAngle_m180_p180(1e30f);
    EXPECT_GE(huge, -180.0f);
    EXPECT_LE(huge, 180.0f);
    EXPECT_TRUE(std::isnan(MathExtension::CorrectAngle_m180_p180(kInf)));
    EXPECT_TRUE(std::isnan(MathExtension::CorrectAngle_m180_p180(kNaN)));
}

TEST(MathExtensionTest, FlatAngleYMeasuresClockwiseFromForward) {
    // Height is ignored. The angle starts at +z and grows towards +x, covering a full turn, so -x
    // gives 270 and not -90.
    EXPECT_FLOAT_EQ(MathExtension::FlatAngleY({0, 5, 1}), 0);
    EXPECT_FLOAT_EQ(MathExtension::FlatAngleY({1, 0, 0}), 90);
    EXPECT_FLOAT_EQ(MathExtension::FlatAngleY({0, 0, -2}), 180);
    EXPECT_FLOAT_EQ(MathExtension::FlatAngleY({-1, 0, 0}), 270);
    // A planar part this short counts as no direction and gives 0, although its direction would be
    // 90.
    EXPECT_FLOAT_EQ(MathExtension::FlatAngleY({0.000001f, 9, 0}), 0);
}

TEST(MathExtensionTest, IntegerHelpersWrapInsteadOfOverflowing) {
    EXPECT_EQ(MathExtension::Sqr(-7), 49);
    EXPECT_EQ(MathExtension::Sqr(65536), 0);  // 2^32 wraps to 0
    EXPECT_TRUE(MathExtension::IsEven(-4));
    // In C++ -3 % 2 is -1, so an odd check that compares the remainder with 1 would miss negative
    // numbers.
    EXPECT_TRUE(MathExtension::IsOdd(-3));
    float a = 1, b = 2;
    MathExtension::Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

}  // namespace

namespace {

TEST(MathExtensionTest, RandomYAngleTurnsAboutUpByWholeDegrees) {
    Engine::Random::InitState(5);
    for (int i = 0; i < 20; ++i) {
        Engine::Vector3 euler = MathExtension::RandomYAngle().eulerAngles();
        EXPECT_NEAR(euler.x, 0, 1e-3f);
        EXPECT_NEAR(euler.z, 0, 1e-3f);
        // The angle passes through a quaternion and back, so whole degrees return with a small
        // rounding error.
        EXPECT_NEAR(euler.y, std::round(euler.y), 2e-3f);
        EXPECT_LT(euler.y, 360.0f);
    }
}

}  // namespace
