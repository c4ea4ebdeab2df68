/*
 * Checks the scalar helpers for wrapping, angles, rounding, interpolation and comparison, mostly
 * with small tables of inputs and expected results. The cases sit on the boundaries where
 * implementations tend to differ: negative input, exact multiples, halves, signed zero, equal
 * endpoints and empty lists.
 */
#include "engine/Math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

// The tests give a and b their meaning: a value and a length for wrapping, or a start and an end
// angle for turns.
struct Case2 {
    float a;
    float b;
    float expected;
};

TEST(MathfTest, RepeatWrapsIntoZeroToLength) {
    // The length itself is excluded, so 4 over 2 gives 0, and negatives wrap upwards: -0.5 over 2
    // gives 1.5.
    const Case2 cases[] = {{5.5f, 2, 1.5f}, {-0.5f, 2, 1.5f}, {4, 2, 0}, {0, 3, 0}, {-3, 3, 0}, {7, 10, 7}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.a, c.b), c.expected) << c.a << " over " << c.b;
    }
}

TEST(MathfTest, PingPongBouncesBetweenZeroAndLength) {
    // The pattern repeats every two lengths. For length 2, an input of 3 is one past the top and
    // comes back down to 1.
    const Case2 cases[] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 2},  {3, 2, 1},
                           {4, 2, 0}, {5, 2, 1}, {-1, 2, 1}, {2.5f, 2, 1.5f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.a, c.b), c.expected) << c.a << " over " << c.b;
    }
}

TEST(MathfTest, DeltaAngleIsTheShortestSignedTurn) {
    // Results lie above -180 and up to 180 inclusive, so a half turn is +180 in either direction,
    // while 0 to 190 becomes -170.
    const Case2 cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180},  {0, 190, -170},
                           {1080, 90, 90}, {-30, 30, 60}, {0, -180, 180}, {45, 45, 0}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.expected) << c.a << " -> " << c.b;
    }
}

TEST(MathfTest, RoundSendsHalvesToTheEvenNeighbour) {
    const struct {
        float value;
        // The last case guards large values: floats near 1e7 are spaced 1 apart, so adding 0.5 and
        // flooring would turn 10000001 into 10000002.
        float expected;
    } cases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2}, {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},
                 {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {0, 0},     {1e7f + 1, 1e7f + 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Round(c.value), c.expected) << c.value;
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.expected)) << c.value;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(MathfTest, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(MathfTest, InterpolationsClampOrNotAsNamed) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 9), 1);
    // Equal endpoints leave no range to divide by, and the result is defined as 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3, 3, 3), 0);
    // The short way from 350 to 10 is +20, so halfway is 360; the result is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    float value = 0;
    float velocity = 0;
    for (int step = 0; step < 300; ++step) {
        // The velocity is passed by reference and carries the motion from one call to the next, so
        // it must persist across the loop.
        value = Mathf::SmoothDamp(value, 5, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 5.0f) << "step " << step;
    }
    EXPECT_NEAR(value, 5.0f, 1e-3f);

    // The speed limit bounds each step.
    float limited = 0;
    float limitedVelocity = 0;
    limited = Mathf::SmoothDamp(limited, 100, limitedVelocity, 0.1f, 2.0f, 0.1f);
    EXPECT_LE(limited, 2.0f * 0.1f + 1e-5f);
}

TEST(MathfTest, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // The tolerance shrinks with the operands, so next to zero even 1e-30 counts as different.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, SmallHelpers) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(-2.0f), 0.0f);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 9, 2}), 9);
    // The list type is spelled out because bare braces give the template nothing to deduce from.
    // An empty list yields 0.
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
    EXPECT_EQ(Mathf::NextPowerOfTwo(33), 64);
    EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(40), 32);
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_NEAR(Mathf::Deg2Rad * 180.0f, Mathf::PI, 1e-6f);
}

}  // namespace
}  // namespace Engine
