/*
 * Checks easing curves and their derivatives, both looked up by kind and called with start, end
 * and value. Three curves have exact results pinned; the broader tests compare end points,
 * midpoints and a numerically measured slope. The loops cast plain numbers to Ease, so they rely
 * on the kinds being numbered from 0 without gaps.
 */
#include "foundation/Base/Runtime/Misc/EasingFunction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using KalvoraGames::Base::EasingFunction;
using Ease = EasingFunction::Ease;

// Valid kinds are 0 to 31, and the lookup gives null at 32. A new kind needs this count raised,
// and one inserted early also shifts the range 15 to 17 that gets a wider tolerance below.
constexpr int kCurveCount = 32;

Ease EaseAt(int i) {
    return static_cast<Ease>(i);
}

TEST(EasingFunctionTest, CurvesTheGameUsesGiveTheirExactResults) {
    auto linear = EasingFunction::GetEasingFunction(Ease::Linear);
    auto inCubic = EasingFunction::GetEasingFunction(Ease::EaseInCubic);
    auto outCubic = EasingFunction::GetEasingFunction(Ease::EaseOutCubic);
    // Linear holds the value within 0 to 1, so 1.5 gives 6 and -1 gives 2. The cubic curves run on
    // past their ends: ease-in from 2 to 6 at value 2 is 4 * 2^3 + 2 = 34. Ease-out at 0.5 is (0.5
    // - 1)^3 + 1 = 0.875.
    const struct {
        EasingFunction::Function curve;
        float start, end, value, expected;
    } cases[] = {
        {linear, 2, 6, 1.5f, 6},        {linear, 2, 6, -1, 2},         {linear, 2, 6, 0.25f, 3},
        {inCubic, 2, 6, 2, 2 + 32},     {inCubic, 0, 1, 0.5f, 0.125f}, {inCubic, 0, 1, -1, -1},
        {outCubic, 0, 1, 0.5f, 0.875f}, {outCubic, 0, 1, 2, 2},        {outCubic, 1, 3, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.curve(c.start, c.end, c.value), c.expected) << "value " << c.value;
    }
}

TEST(EasingFunctionTest, KindsAboveTheLastGiveNoCurve) {
    EXPECT_EQ(EasingFunction::GetEasingFunction(EaseAt(32)), nullptr);
    EXPECT_EQ(EasingFunction::GetEasingFunction(EaseAt(255)), nullptr);
    EXPECT_EQ(EasingFunction::GetEasingFunctionDerivative(EaseAt(32)), nullptr);
    for (int i = 0; i < kCurveCount; ++i) {
        EXPECT_NE(EasingFunction::GetEasingFunction(EaseAt(i)), nullptr) << i;
        EXPECT_NE(EasingFunction::GetEasingFunctionDerivative(EaseAt(i)), nullptr) << i;
    }
}

TEST(EasingFunctionTest, EveryCurveRunsFromStartToEnd) {
    for (int i = 0; i < kCurveCount; ++i) {
        auto curve = EasingFunction::GetEasingFunction(EaseAt(i));
        // The exponential curves reach their ends only within 2^-10.
        float tolerance = (i >= 15 && i <= 17) ? 0.01f : 1e-4f;
        // A start other than 0 catches a curve that forgets to add it or takes the end for the
        // distance.
        EXPECT_NEAR(curve(3, 7, 0), 3, tolerance) << "kind " << i;
        EXPECT_NEAR(curve(3, 7, 1), 7, tolerance) << "kind " << i;
    }
}

TEST(EasingFunctionTest, MidpointsMatchTheStandardShapes) {
    // Out curves mirror in curves: ease-in-quart at 0.5 is 0.5^4 = 0.0625, and its out form is 1 -
    // 0.0625 = 0.9375. The in-out forms meet at 0.5. Ease-in-back is negative because it first
    // pulls back below its start.
    const struct {
        Ease ease;
        float expected;
    } cases[] = {
        {Ease::EaseInQuad, 0.25f},        {Ease::EaseOutQuad, 0.75f},       {Ease::EaseInOutQuad, 0.5f},
        {Ease::EaseInQuart, 0.0625f},     {Ease::EaseOutQuart, 0.9375f},    {Ease::EaseInQuint, 0.03125f},
        {Ease::EaseOutQuint, 0.96875f},   {Ease::EaseInOutCubic, 0.5f},     {Ease::EaseInOutQuint, 0.5f},
        {Ease::EaseInSine, 0.29289322f},  {Ease::EaseOutSine, 0.70710678f}, {Ease::EaseInOutSine, 0.5f},
        {Ease::EaseInExpo, 0.03125f},     {Ease::EaseOutExpo, 0.96875f},    {Ease::EaseInOutExpo, 0.5f},
        {Ease::EaseInCirc, 0.13397460f},  {Ease::EaseOutCirc, 0.86602540f}, {Ease::EaseInOutCirc, 0.5f},
        {Ease::EaseOutBounce, 0.765625f}, {Ease::EaseInBounce, 0.234375f},  {Ease::EaseInOutBounce, 0.5f},
        {Ease::EaseInBack, -0.0876975f},  {Ease::EaseOutBack, 1.0876975f},  {Ease::EaseInOutBack, 0.5f},
        {Ease::EaseInOutElastic, 0.5f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EasingFunction::GetEasingFunction(c.ease)(0, 1, 0.5f), c.expected, 1e-5f)
            << "kind " << static_cast<int>(c.ease);
    }
    // The spring overshoots before it settles.
    EXPECT_GT(EasingFunction::Spring(0, 1, 0.6f), 1.0f);
    // A value past 1 lands on the end and not beyond it.
    EXPECT_FLOAT_EQ(EasingFunction::Spring(0, 1, 2.0f), 1.0f);
}

TEST(EasingFunctionTest, DerivativesMatchTheSlopeOfTheirCurves) {
    // Half the width of the central difference. A much smaller step would drown in float rounding,
    // a much larger one would blur the bends.
    constexpr float h = 1e-3f;
    for (int i = 0; i < kCurveCount; ++i) {
        auto curve = EasingFunction::GetEasingFunction(EaseAt(i));
        auto slope = EasingFunction::GetEasingFunctionDerivative(EaseAt(i));
        // The points stay further than h from 0.5, where in-out curves join their halves and a
        // difference taken across the join would mix both.
        for (float x : {0.2f, 0.45f, 0.8f, 0.95f}) {
            float numeric = (curve(1, 3, x + h) - curve(1, 3, x - h)) / (2 * h);
            float analytic = slope(1, 3, x);
            // Slopes up to 1 may be off by 0.01, steeper ones by one percent of the slope, since
            // the numeric error grows with steepness.
            EXPECT_NEAR(analytic, numeric, 0.01f * std::fmax(1.0f, std::fabs(numeric)))
                << "kind " << i << " at " << x;
        }
    }
}

}  // namespace
