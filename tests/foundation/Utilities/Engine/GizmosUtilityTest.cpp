#include "foundation/Utilities/Engine/GizmosUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "foundation/Utilities/Engine/DebugUtils.h"

namespace Utilities::Engine {
namespace {

using ::Engine::Color;
using ::Engine::Gizmos;
using ::Engine::GizmoShape;
using ::Engine::Quaternion;
using ::Engine::Vector3;

std::vector<GizmoShape> Shapes() {
    std::vector<GizmoShape> shapes;
    for (const auto& command : Gizmos::Commands()) {
        shapes.push_back(command.shape);
    }
    return shapes;
}

struct GizmosUtilityFixture : ::testing::Test {
    GizmosUtilityFixture() { Gizmos::Reset(); }
    ~GizmosUtilityFixture() override { Gizmos::Reset(); }
    const Color red{1, 0, 0, 1};
};

TEST_F(GizmosUtilityFixture, ShapesDrawInTheirFrameAndRestoreTheState) {
    Gizmos::SetColor({0, 0, 1, 1});
    GizmosUtility::DrawWireSphere({1, 2, 3}, Quaternion::identity(), {2, 2, 2}, red);
    GizmosUtility::DrawWireDisc({1, 2, 3}, Quaternion::identity(), {2, 2, 2}, red);
    ASSERT_EQ(Gizmos::Commands().size(), 1u) << "the disc draws nothing";
    const auto& sphere = Gizmos::Commands()[0];
    EXPECT_EQ(sphere.matrix, ::Engine::Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), {2, 2, 2}));
    EXPECT_FLOAT_EQ(sphere.radius, 1.0f);
    EXPECT_TRUE(sphere.color.Equals(red));
    EXPECT_TRUE(Gizmos::color().Equals({0, 0, 1, 1}));
    EXPECT_EQ(Gizmos::matrix(), ::Engine::Matrix4x4::identity());
}

TEST_F(GizmosUtilityFixture, CapsuleIsTwoSpheresAndFourSideLines) {
    GizmosUtility::DrawWireCapsule({0, 0, 0}, {0, 0, 10}, 2.0f, red);
    EXPECT_EQ(Shapes(),
              (std::vector<GizmoShape>{GizmoShape::WireSphere, GizmoShape::WireSphere, GizmoShape::Line,
                                       GizmoShape::Line, GizmoShape::Line, GizmoShape::Line}));
    const auto& left = Gizmos::Commands()[2];
    EXPECT_NEAR(left.a.x, -2.0f, 1e-5f);
    EXPECT_NEAR(left.b.z, 10.0f, 1e-5f);
    Gizmos::Clear();
    GizmosUtility::DrawWireTube({0, 0, 0}, {0, 0, 10}, 2.0f, red);
    EXPECT_EQ(Gizmos::Commands().size(), 4u);
}

TEST_F(GizmosUtilityFixture, RayRunsItsLengthAlongTheDirection) {
    GizmosUtility::DrawRay({1, 1, 1}, {0, 5, 0}, 2.0f, red);
    EXPECT_TRUE(Gizmos::Commands()[0].b.Equals({1, 3, 1}));
}

TEST_F(GizmosUtilityFixture, CameraFrustumNeedsACamera) {
    struct NoCamera {};
    EXPECT_THROW(GizmosUtility::DrawCameraFrustum(static_cast<const NoCamera*>(nullptr), red),
                 ::Engine::ArgumentException);
    GizmosUtility::DrawCameraFrustum({0, 0, 0}, Quaternion::identity(), {1, 1, 1}, 60.0f, 100.0f, 0.3f, 1.5f,
                                     red);
    EXPECT_EQ(Gizmos::Commands()[0].shape, GizmoShape::Frustum);
    EXPECT_FLOAT_EQ(Gizmos::Commands()[0].aspect, 1.5f);
}

TEST_F(GizmosUtilityFixture, AirplaneMarkerIsACapsuleAndThreeBoxes) {
    KalvoraGames::Zelvane::DebugUtils::GizmosDrawers::DrawAirplane(
        {0, 0, 0}, Vector3::forward(), Vector3::up(), Quaternion::identity(), red);
    const auto shapes = Shapes();
    EXPECT_EQ(std::count(shapes.begin(), shapes.end(), GizmoShape::WireCube), 3);
    EXPECT_EQ(std::count(shapes.begin(), shapes.end(), GizmoShape::WireSphere), 2);
    const auto& fin = Gizmos::Commands().back();
    EXPECT_EQ(fin.matrix, ::Engine::Matrix4x4::TRS({0, 1.5f, -5}, Quaternion::identity(), {0.1f, 3, 2}));
    Gizmos::Clear();
    KalvoraGames::Zelvane::DebugUtils::GizmosDrawers::DrawAirplane(nullptr, red);
    EXPECT_TRUE(Gizmos::Commands().empty());
}

}  // namespace
}  // namespace Utilities::Engine
