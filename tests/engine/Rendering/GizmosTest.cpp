/*
 * Checks that Gizmos records draw calls together with the static colour and matrix in force at the
 * time, and that Reset clears all of it.
 */
#include "engine/Rendering/Gizmos.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(GizmosTest, RecordsEachCallWithTheMatrixAndColourOfThatMoment) {
    Gizmos::Reset();
    Gizmos::DrawRay({1, 0, 0}, {0, 2, 0});
    Gizmos::SetColor({1, 0, 0, 1});
    Gizmos::SetMatrix(Matrix4x4::Translate({0, 0, 5}));
    Gizmos::DrawWireCube({0, 0, 0}, {1, 2, 3});
    ASSERT_EQ(Gizmos::Commands().size(), 2u);
    const auto& line = Gizmos::Commands()[0];
    EXPECT_EQ(line.shape, GizmoShape::Line);
    // DrawRay takes a direction, so the line ends at (1, 0, 0) + (0, 2, 0). It keeps the default
    // white although red was set later.
    EXPECT_TRUE(line.b.Equals({1, 2, 0}));
    EXPECT_TRUE(line.color.Equals({1, 1, 1, 1}));
    const auto& cube = Gizmos::Commands()[1];
    EXPECT_EQ(cube.shape, GizmoShape::WireCube);
    EXPECT_TRUE(cube.color.Equals({1, 0, 0, 1}));
    EXPECT_EQ(cube.matrix, Matrix4x4::Translate({0, 0, 5}));
    Gizmos::Reset();
    EXPECT_TRUE(Gizmos::Commands().empty());
    EXPECT_EQ(Gizmos::matrix(), Matrix4x4::identity());
}

}  // namespace
}  // namespace Engine
