/*
 * Checks that a box built from a centre and a full size reports the right corners, grows correctly
 * and treats its surface as inside.
 */
#include "engine/Math/Bounds.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(BoundsTest, ConstructorTakesTheFullSize) {
    const Bounds b{Vector3{1, 0, 0}, Vector3{2, 4, 6}};
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.min(), Vector3(0, -2, -3));
    EXPECT_EQ(b.max(), Vector3(2, 2, 3));
    EXPECT_EQ(b.size(), Vector3(2, 4, 6));
}

TEST(BoundsTest, EncapsulateGrowsToIncludePointsAndBoxes) {
    Bounds b{Vector3::zero(), Vector3::zero()};
    // A zero-size box still holds its centre, so the origin stays inside as the box grows.
    b.Encapsulate(Vector3{2, -1, 0});
    EXPECT_EQ(b.min(), Vector3(0, -1, 0));
    EXPECT_EQ(b.max(), Vector3(2, 0, 0));
    b.Encapsulate(Bounds{Vector3{0, 0, 5}, Vector3{2, 2, 2}});
    EXPECT_EQ(b.min(), Vector3(-1, -1, 0));
    EXPECT_EQ(b.max(), Vector3(2, 1, 6));
    // Expand adds to the full size, so 2 moves each face by 1 and the maximum x goes from 2 to 3.
    b.Expand(2);
    EXPECT_EQ(b.max(), Vector3(3, 2, 7));
}

TEST(BoundsTest, ContainsAndIntersectsIncludeTheSurface) {
    const Bounds b{Vector3::zero(), Vector3{2, 2, 2}};
    EXPECT_TRUE(b.Contains(Vector3{1, 1, 1}));
    EXPECT_TRUE(b.Contains(Vector3::zero()));
    EXPECT_FALSE(b.Contains(Vector3{1.01f, 0, 0}));
    EXPECT_TRUE(b.Intersects(Bounds{Vector3{2, 0, 0}, Vector3{2, 2, 2}}));  // touching faces
    EXPECT_FALSE(b.Intersects(Bounds{Vector3{2.1f, 0, 0}, Vector3{2, 2, 2}}));
    EXPECT_FALSE(b.Intersects(Bounds{Vector3{0, 0, -3}, Vector3{2, 2, 2}}));
    // Each axis is clamped to -1..1 separately, so 0.5 is kept while 5 and -9 stop at the faces.
    EXPECT_EQ(b.ClosestPoint(Vector3{5, 0.5f, -9}), Vector3(1, 0.5f, -1));
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3{3, 0, 0}), 4.0f);
}

}  // namespace
}  // namespace Engine
