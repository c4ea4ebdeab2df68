/*
 * Checks 2D normalization near zero length, the sign of angles and component-wise arithmetic.
 */
#include "engine/Math/Vector2.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Vector2Test, NormalizeGivesZeroAtOrBelowTheTinyLengthLimit) {
    // A length of exactly 1e-5 still counts as zero; 2e-5 is the first tested length that
    // normalizes.
    EXPECT_TRUE(Vector2(1e-5f, 0).normalized().Equals(Vector2::zero()));
    EXPECT_TRUE(Vector2(0, -7e-6f).normalized().Equals(Vector2::zero()));
    EXPECT_EQ(Vector2(0, -2e-5f).normalized(), Vector2::down());
    EXPECT_EQ(Vector2(3, 4).normalized(), Vector2(0.6f, 0.8f));
}

TEST(Vector2Test, SignedAngleIsPositiveCounterClockwise) {
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
    // Perpendicular turns counter-clockwise too, matching the positive sense of SignedAngle.
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
}

TEST(Vector2Test, ProductsAreComponentWise) {
    EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
    EXPECT_EQ(Vector2(8, 15) / Vector2(4, 5), Vector2(2, 3));
    EXPECT_EQ(2.0f * Vector2(1, -1), Vector2(2, -2));
}

}  // namespace
}  // namespace Engine
