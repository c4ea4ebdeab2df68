/*
 * Checks that a rectangle given by position and size keeps its edges consistent when flipped,
 * tested for points or resized.
 */
#include "engine/Math/Rect.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RectTest, EdgesAndCentreFollowPositionAndSize) {
    const Rect r{1, 2, 4, 6};
    EXPECT_EQ(r.center(), Vector2(3, 5));
    EXPECT_EQ(r.min(), Vector2(1, 2));
    EXPECT_EQ(r.max(), Vector2(5, 8));
    // A negative size runs back from the position, and min and max still come out sorted.
    const Rect flipped{5, 8, -4, -6};
    EXPECT_EQ(flipped.min(), Vector2(1, 2));
    EXPECT_EQ(flipped.max(), Vector2(5, 8));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);
}

TEST(RectTest, ContainsIncludesMinimumEdgesOnly) {
    const Rect r{0, 0, 2, 2};
    EXPECT_TRUE(r.Contains(Vector2{0, 0}));
    EXPECT_TRUE(r.Contains(Vector2{1.999f, 1}));
    // Leaving out the maximum edges lets neighbouring rectangles share a border without both
    // claiming its points.
    EXPECT_FALSE(r.Contains(Vector2{2, 1}));
    EXPECT_FALSE(r.Contains(Vector2{-0.001f, 1}));
    EXPECT_TRUE(r.Overlaps(Rect{1, 1, 5, 5}));
    EXPECT_FALSE(r.Overlaps(Rect{2, 0, 1, 1}));
}

TEST(RectTest, MovingAnEdgeKeepsTheOpposite) {
    Rect r{0, 0, 10, 10};
    r.SetXMin(4);
    r.SetYMax(3);
    EXPECT_EQ(r, Rect(4, 0, 6, 3));
    // Normalized input is clamped, so y 2 counts as 1 and lands on the top edge at 3; x gives 4 +
    // 0.5 * 6 = 7.
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2{0.5f, 2}), Vector2(7, 3));
    EXPECT_EQ(Rect::PointToNormalized(r, Vector2{7, 0}), Vector2(0.5f, 0));
}

}  // namespace
}  // namespace Engine
