/*
 * Checks debug drawing by reading back the list of commands that the gizmo layer records, rather
 * than pixels. A drawing call appends shapes with their colour and matrix, and the tests inspect
 * count, order and geometry. Commands, colour and matrix are shared static state, so a fixture
 * resets them around each test and some tests clear the list between two drawings.
 */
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

// Reduces the recorded commands to their shapes, in drawing order, so that a composite drawing can
// be compared as a plain list.
std::vector<GizmoShape> Shapes() {
    std::vector<GizmoShape> shapes;
    for (const auto& command : Gizmos::Commands()) {
        shapes.push_back(command.shape);
    }
    return shapes;
}

// Resets on both sides: before, against leftovers from other tests, and after, so nothing leaks
// into later ones.
struct GizmosUtilityFixture : ::testing::Test {
    GizmosUtilityFixture() { Gizmos::Reset(); }
    ~GizmosUtilityFixture() override { Gizmos::Reset(); }
    const Color red{1, 0, 0, 1};
};

TEST_F(GizmosUtilityFixture, ShapesDrawInTheirFrameAndRestoreTheState) {
    // A colour other than the default is set first; otherwise the check that it is restored could
    // pass with a plain reset to the default.
    Gizmos::SetColor({0, 0, 1, 1});
    GizmosUtility::DrawWireSphere({1, 2, 3}, Quaternion::identity(), {2, 2, 2}, red);
    GizmosUtility::DrawWireDisc({1, 2, 3}, Quaternion::identity(), {2, 2, 2}, red);
    ASSERT_EQ(Gizmos::Commands().size(), 1u) << "the disc draws nothing";
    const auto& sphere = Gizmos::Commands()[0];
    EXPECT_EQ(sphere.matrix, ::Engine::Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), {2, 2, 2}));
    // The radius stays 1 because the size of 2 is carried by the scale in the matrix; applying it
    // in both places would double it.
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
    // The first two commands are the end spheres, so index 2 is the first side line. It is shifted
    // sideways by the radius, to x = -2, and runs the full length to z = 10.
    const auto& left = Gizmos::Commands()[2];
    EXPECT_NEAR(left.a.x, -2.0f, 1e-5f);
    EXPECT_NEAR(left.b.z, 10.0f, 1e-5f);
    Gizmos::Clear();
    GizmosUtility::DrawWireTube({0, 0, 0}, {0, 0, 10}, 2.0f, red);
    // The tube has the four side lines without the end spheres.
    EXPECT_EQ(Gizmos::Commands().size(), 4u);
}

TEST_F(GizmosUtilityFixture, RayRunsItsLengthAlongTheDirection) {
    GizmosUtility::DrawRay({1, 1, 1}, {0, 5, 0}, 2.0f, red);
    // The direction is normalised before the length is applied: (0, 5, 0) with length 2 moves y
    // from 1 to 3, not to 11.
    EXPECT_TRUE(Gizmos::Commands()[0].b.Equals({1, 3, 1}));
}

// What the frustum drawing reads of a camera.
struct FakeCamera {
    // Offers the members that the drawing template reads from a transform, so the test needs no
    // scene or real camera.
    struct Pose {
        Vector3 position() const { return {0, 0, -10}; }
        Quaternion rotation() const { return Quaternion::identity(); }
        Vector3 localScale() const { return {1, 1, 1}; }
    } pose;
    bool ortho = false;
    const Pose& transform() const { return pose; }
    bool orthographic() const { return ortho; }
    float nearClipPlane() const { return 1.0f; }
    float farClipPlane() const { return 11.0f; }
    float orthographicSize() const { return 5.0f; }
    float aspect() const { return 2.0f; }
    float fieldOfView() const { return 60.0f; }
};

TEST_F(GizmosUtilityFixture, CameraFrustumIsABoxForOrthographicCameras) {
    // A bare nullptr has no camera type from which the template argument could be deduced, hence
    // the cast.
    EXPECT_THROW(GizmosUtility::DrawCameraFrustum(static_cast<const FakeCamera*>(nullptr), red),
                 ::Engine::ArgumentException);
    FakeCamera camera;
    GizmosUtility::DrawCameraFrustum(&camera, red);
    camera.ortho = true;
    GizmosUtility::DrawCameraFrustum(&camera, red);
    ASSERT_EQ(Gizmos::Commands().size(), 2u);
    const auto& frustum = Gizmos::Commands()[0];
    EXPECT_EQ(frustum.shape, GizmoShape::Frustum);
    EXPECT_FLOAT_EQ(frustum.fov, 60.0f);
    EXPECT_FLOAT_EQ(frustum.maxRange, 11.0f);
    EXPECT_FLOAT_EQ(frustum.minRange, 1.0f);
    const auto& box = Gizmos::Commands()[1];
    EXPECT_EQ(box.shape, GizmoShape::WireCube);
    // The box spans the clip planes in camera space: its centre lies at (1 + 11) / 2 = 6 and its
    // depth is 11 - 1 = 10. The orthographic size is half the height, so the height is 10 and the
    // width 10 * 2 = 20. The camera's position enters through the matrix instead.
    EXPECT_TRUE(box.a.Equals({0, 0, 6}));
    EXPECT_TRUE(box.b.Equals({20, 10, 10}));
    EXPECT_EQ(box.matrix, ::Engine::Matrix4x4::Translate({0, 0, -10}));
}

TEST_F(GizmosUtilityFixture, AirplaneMarkerIsACapsuleAndThreeBoxes) {
    KalvoraGames::Zelvane::DebugUtils::GizmosDrawers::DrawAirplane(
        {0, 0, 0}, Vector3::forward(), Vector3::up(), Quaternion::identity(), red);
    const auto shapes = Shapes();
    EXPECT_EQ(std::count(shapes.begin(), shapes.end(), GizmoShape::WireCube), 3);
    EXPECT_EQ(std::count(shapes.begin(), shapes.end(), GizmoShape::WireSphere), 2);
    // The fin is expected to be drawn last. Its size sits in the matrix scale, and its centre at y
    // = 1.5 is half its height of 3, so it stands on the body's axis.
    const auto& fin = Gizmos::Commands().back();
    EXPECT_EQ(fin.matrix, ::Engine::Matrix4x4::TRS({0, 1.5f, -5}, Quaternion::identity(), {0.1f, 3, 2}));
    Gizmos::Clear();
    // The overload that takes an object accepts null and draws nothing.
    KalvoraGames::Zelvane::DebugUtils::GizmosDrawers::DrawAirplane(nullptr, red);
    EXPECT_TRUE(Gizmos::Commands().empty());
}

}  // namespace
}  // namespace Utilities::Engine
