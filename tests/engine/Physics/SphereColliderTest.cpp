/*
 * Casts rays at a scaled sphere to check that its centre and radius follow the object's scale.
 */
#include "engine/Physics/SphereCollider.h"

#include <gtest/gtest.h>

#include "engine/Physics/Physics.h"
#include "tests/engine/Physics/PhysicsFixture.h"

namespace Testing {
namespace {

using Engine::Physics;
using Engine::RaycastHit;
using Engine::Vector3;

using SphereColliderTest = PhysicsFixture;

TEST_F(SphereColliderTest, RadiusScalesWithTheLargestAxisAroundTheScaledCentre) {
    auto object = Engine::SceneObject::Create("Ball");
    object->transform().SetPosition({0, 0, 10});
    object->transform().SetLocalScale({1, 3, 1});
    auto* sphere = object->AddComponent<Engine::SphereCollider>();
    sphere->SetCenter({0, 1, 0});  // 3 units up once scaled

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.point.z, 10.0f - 1.5f, 0.01f);
    // The scaled centre is at y = 3 and the radius is 0.5 * 3 = 1.5, so the ball spans y 1.5 to
    // 4.5. With an unscaled centre at y = 1 this ray would hit.
    EXPECT_FALSE(Physics::Raycast({0, -0.1f, 0}, Vector3::forward()));
}

}  // namespace
}  // namespace Testing
