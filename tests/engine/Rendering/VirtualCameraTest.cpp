/*
 * Checks the pose that a virtual camera gives its own transform on each engine step. Following
 * sets the position from the target's position and rotated offset, looking sets the rotation, and
 * a camera without either target keeps the pose it had.
 */
#include "engine/Rendering/VirtualCamera.h"

#include <gtest/gtest.h>

#include "engine/Math/Quaternion.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using Engine::VirtualCamera;

// Compares with a tolerance because the positions pass through rotations and are not exact.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(VirtualCameraTest, FollowsWithAnOffsetInTheTargetFrameAndLooksAtItsTarget) {
    Testing::TestEngine engine;
    auto plane = SceneObject::Create("Plane");
    plane->transform().SetPositionAndRotation({10.0f, 0.0f, 0.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    auto* camera = SceneObject::Create("Chase")->AddComponent<VirtualCamera>();
    camera->SetFollow(&plane->transform());
    camera->SetLookAt(&plane->transform());
    camera->SetFollowOffset({0.0f, 2.0f, -5.0f});  // behind and above

    engine.Step();
    // The plane faces +x, so "behind" is -x.
    ExpectNear(camera->transform().position(), {5.0f, 2.0f, 0.0f});
    // From the camera at (5, 2, 0) to the plane at (10, 0, 0) is (5, -2, 0), normalised.
    ExpectNear(camera->transform().forward(), Vector3(5.0f, -2.0f, 0.0f).normalized());

    plane->transform().SetPosition({20.0f, 0.0f, 0.0f});
    engine.Step();
    // A single step covers the whole move, 20 - 5 = 15, so there is no damping.
    ExpectNear(camera->transform().position(), {15.0f, 2.0f, 0.0f});
}

TEST(VirtualCameraTest, WithoutTargetsTheTransformIsLeftAlone) {
    Testing::TestEngine engine;
    auto* camera = SceneObject::Create("Fixed")->AddComponent<VirtualCamera>();
    camera->transform().SetPositionAndRotation({1.0f, 2.0f, 3.0f}, Quaternion::Euler(10.0f, 20.0f, 0.0f));
    const Quaternion rotation = camera->transform().rotation();
    auto target = SceneObject::Create("Gone");
    camera->SetLookAt(&target->transform());
    // Destroyed before the first step, so the camera must notice that its target is gone rather
    // than turn towards it.
    Engine::DestroyImmediate(target.get());
    engine.Step();
    ExpectNear(camera->transform().position(), {1.0f, 2.0f, 3.0f});
    // Compared exactly, as a rotation that is left alone has no rounding.
    EXPECT_EQ(camera->transform().rotation(), rotation);
    EXPECT_EQ(camera->lookAt(), nullptr);
}

}  // namespace
