/*
 * Checks the vector helpers for speed limits, near-zero and equality tests, conversions and
 * component edits. The XZ variants treat y as height and leave it out of the length. Accelerating,
 * decelerating and clamping change the vector passed in, while the conversions and edits return a
 * new value, which lets calls be nested.
 */
#include "foundation/Base/Runtime/Extensions/VectorExtension.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Engine::Vector2;
using Engine::Vector3;
using KalvoraGames::Base::VectorExtension;

// A failure is reported at the line inside this helper, so both vectors are printed to identify
// the case.
void ExpectVector(const Vector3& actual, const Vector3& expected) {
    EXPECT_TRUE(actual.Equals(expected)) << actual.ToString() << " != " << expected.ToString();
}

TEST(VectorExtensionTest, AccelerateXZLimitsOnlyThePlanarSpeed) {
    Vector3 velocity{3, 10, 0};
    // The planar length 5 is scaled by 2.5 / 5, so x and z are halved while y keeps its full 11.
    VectorExtension::AccelerateXZ(velocity, {0, 1, 4}, 2.5f);  // (3, 11, 4): planar length 5
    ExpectVector(velocity, {1.5f, 11, 2});

    Vector2 flat{0, 0};
    VectorExtension::AccelerateXY(flat, {6, 8}, 5);
    EXPECT_FLOAT_EQ(flat.x, 3);
    EXPECT_FLOAT_EQ(flat.y, 4);
}

TEST(VectorExtensionTest, DecelerationShrinksTheLengthAndStopsAtZero) {
    Vector3 velocity{3, 7, 4};
    // The length drops by the given amount while the direction stays: 5 - 2.5 leaves half of 3 and
    // 4.
    VectorExtension::DecelerateXZ(velocity, 2.5f);
    ExpectVector(velocity, {1.5f, 7, 2});
    // Slowing by more than the remaining 2.5 stops at zero and does not reverse the motion.
    VectorExtension::DecelerateXZ(velocity, 10);
    ExpectVector(velocity, {0, 7, 0});
    VectorExtension::DecelerateXZ(velocity, 1);  // already still: no division by zero
    ExpectVector(velocity, {0, 7, 0});

    Vector2 flat{6, 8};
    VectorExtension::DecelerateXY(flat, 5);
    EXPECT_FLOAT_EQ(flat.x, 3);
    VectorExtension::DecelerateXY(flat, 5);
    EXPECT_EQ(flat.x, 0);
    EXPECT_EQ(flat.y, 0);

    Vector3 long3{0, 0, 10};
    VectorExtension::ClampLength(long3, 4);
    ExpectVector(long3, {0, 0, 4});
}

TEST(VectorExtensionTest, ZeroTestsUseTheSumOfAbsoluteComponents) {
    // The absolute parts add up to 0.0009 here and to 0.0012 in the next line, so the default
    // threshold lies between them. A signed sum would cancel 0.0006 and -0.0006 and miss the
    // second case.
    EXPECT_FALSE(VectorExtension::IsNotZero(Vector3{0.0004f, -0.0004f, 0.0001f}));
    EXPECT_TRUE(VectorExtension::IsNotZero(Vector3{0.0006f, -0.0006f, 0}));
    EXPECT_TRUE(VectorExtension::IsZeroXZ(Vector3{0.0001f, 50, 0.0001f}));
    EXPECT_TRUE(VectorExtension::IsNotZeroXZ(Vector3{0, 0, 0.01f}, 0.005f));
    EXPECT_FLOAT_EQ(VectorExtension::MagnitudeXZ({3, 100, 4}), 5);
}

TEST(VectorExtensionTest, CompareToNeedsEveryComponentWithinEpsilon) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The difference must be strictly below epsilon: 0.25 passes with 0.5 but fails with exactly
    // 0.25. NaN is not equal even to itself.
    const struct {
        Vector3 a, b;
        float epsilon;
        bool expected;
    } cases[] = {
        {{1, 2, 3}, {1, 2, 3}, Engine::Mathf::Epsilon, true},
        {{1, 2, 3}, {1, 2, 3.0000005f}, Engine::Mathf::Epsilon, false},
        {{1, 2, 3}, {1.25f, 2, 3}, 0.5f, true},
        {{1, 2, 3}, {1.25f, 2, 3}, 0.25f, false},
        {{nan, 0, 0}, {nan, 0, 0}, 1.0f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VectorExtension::CompareTo(c.a, c.b, c.epsilon), c.expected)
            << c.a.ToString() << c.b.ToString();
    }
    EXPECT_TRUE(VectorExtension::CompareTo(Vector2{1, 2}, Vector2{1, 2}));
}

TEST(VectorExtensionTest, ConversionsOffsetsAndComponentEdits) {
    // The y of the flat vector becomes z, and the extra argument supplies the height.
    ExpectVector(VectorExtension::XY2XZ({1, 2}, 5), {1, 5, 2});
    ExpectVector(VectorExtension::Add(Vector3{1, 1, 9}, Vector2{1, 2}), {2, 3, 9});
    // Offsets that are not given count as 0, so a single number moves x alone.
    ExpectVector(VectorExtension::Translate(Vector3{1, 1, 1}, 1), {2, 1, 1});
    ExpectVector(VectorExtension::Translate(Vector3{1, 1, 1}, Vector2{1, 2}), {2, 3, 1});
    ExpectVector(VectorExtension::Translate(Vector2{1, 1}, 1, 2, 7), {2, 3, 7});
    ExpectVector(VectorExtension::FlipZ(VectorExtension::SetY({1, 2, 3}, 0)), {1, 0, -3});
    ExpectVector(VectorExtension::Clamp(Vector3{-5, 0.5f, 5}, 0, 1), {0, 0.5f, 1});
    // The squares are summed without taking a root: 1 + 4 + 0 = 5.
    EXPECT_FLOAT_EQ(VectorExtension::DistanceSqr(Vector3{1, 1, 1}, Vector3{2, 3, 1}), 5);
}

}  // namespace
