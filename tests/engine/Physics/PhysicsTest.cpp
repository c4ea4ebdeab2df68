/*
 * Checks the physics settings and queries that belong to no single component: the layer matrix,
 * gravity, the step counter and raycasts. Most tests use the shared fixture, while the reset test
 * creates its own engines because it has to end one loop before starting another.
 */
#include "engine/Physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/ProjectSettings.h"
#include "engine/Core/Exception.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/SphereCollider.h"
#include "tests/engine/Physics/PhysicsFixture.h"

namespace Testing {
namespace {

using Engine::LayerMask;
using Engine::Physics;
using Engine::PhysicsWorld;
using Engine::RaycastHit;
using Engine::Vector3;

using PhysicsTest = PhysicsFixture;

TEST_F(PhysicsTest, ProjectMatrixLetsOnlyItsPairsCollide) {
    const auto settings = Engine::ProjectSettings::Load(Engine::ContentFolder::Locate());
    Physics::LoadLayerMatrix(settings);
    struct Case {
        int a, b;
        bool ignored;
    };
    // 7-8 is asked in both orders, as a pair's setting must not depend on which layer comes first.
    for (const Case c : {Case{6, 6, false}, Case{7, 8, false}, Case{8, 7, false}, Case{0, 0, false},
                         Case{6, 7, true}, Case{6, 8, true}, Case{8, 8, true}, Case{0, 6, true}}) {
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(c.a, c.b), c.ignored) << c.a << "-" << c.b;
    }
    EXPECT_EQ(Physics::GetLayerCollisionMask(7), LayerMask::FromLayer(8));
    EXPECT_THROW(Physics::IgnoreLayerCollision(32, 0), Engine::ArgumentException);
}

// A plain TEST, since a fixture would keep its own engine alive around both of these.
TEST(PhysicsWorldResetTest, ANewLoopBringsBackTheDefaultSettingsAndAnEmptyWorld) {
    {
        TestEngine first;
        Physics::SetGravity({0, 0, 0});
        Physics::IgnoreLayerCollision(3, 4);
        // Declared after the engine, so this handle is released before the engine goes at the end
        // of the scope.
        auto object = Engine::SceneObject::Create("Body");
        object->AddComponent<Engine::Rigidbody>();
        first.RunFrames(3);
        EXPECT_NE(PhysicsWorld::Existing(), nullptr);
    }
    // Must be checked before the second engine starts, to show that the world went away with the
    // first loop.
    EXPECT_EQ(PhysicsWorld::Existing(), nullptr);
    TestEngine second;
    EXPECT_EQ(Physics::gravity(), Vector3(0, Physics::kDefaultGravityY, 0));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    EXPECT_EQ(PhysicsWorld::Instance().stepCount(), 0);
}

TEST_F(PhysicsTest, EachFixedStepRunsExactlyOnePhysicsStep) {
    auto object = Box("Body", 0, Vector3::zero());
    Body(*object);
    engine.RunFixedSteps(1);
    // Both counters are compared as differences from here, so their starting values don't matter.
    const auto before = PhysicsWorld::Instance().stepCount();
    const auto fixedBefore = StepCount();
    // Frames longer than the step run several fixed steps each.
    engine.SetFrameTime(0.05);
    // Ten frames of 0.05 s make 0.5 s, or 25 steps of 0.02 s. One frame is worth 2.5 steps, so the
    // remainder has to carry over to the next.
    engine.RunFrames(10);
    EXPECT_EQ(PhysicsWorld::Instance().stepCount() - before, StepCount() - fixedBefore);
    EXPECT_EQ(StepCount() - fixedBefore, 25);
}

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderOfTheMaskedLayers) {
    auto near = Box("Near", 3, {0, 0, 5});
    auto far = Box("Far", 4, {0, 0, 10});
    auto trigger = Box("Trigger", 4, {0, 0, 2}, Vector3::one(), true);

    RaycastHit hit;
    // The direction has length 2, yet the distance is in world units: the trigger's near face is
    // at 2 - 0.5 = 1.5. Triggers count as hits by default.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit));
    EXPECT_EQ(hit.collider, trigger->GetComponent<Engine::Collider>());
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    ExpectNear(hit.normal, {0, 0, -1});

    // The last argument leaves triggers out, so the ray passes the one at z = 2 and stops at the
    // near box.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 100.0f, LayerMask::Everything(), false));
    EXPECT_EQ(hit.collider, near->GetComponent<Engine::Collider>());
    ExpectNear(hit.point, {0, 0, 4.5f}, 1e-3f);

    // The mask drops the near box on layer 3; the trigger shares layer 4 but is still left out by
    // the flag.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 100.0f, LayerMask::FromLayer(4), false));
    EXPECT_EQ(hit.collider, far->GetComponent<Engine::Collider>());

    // The far box's face is at z = 9.5, just past the 9 unit limit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 9.0f, LayerMask::FromLayer(4), false));
    // A zero direction counts as a miss, not an error.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero()));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::back()));
}

TEST_F(PhysicsTest, RaycastNamesTheBodyAndTheChildColliderItHit) {
    auto object = Engine::SceneObject::Create("Body");
    auto* body = Body(*object);
    object->AddComponent<Engine::SphereCollider>();
    auto child = Engine::SceneObject::Create("Nose", &object->transform());
    child->transform().SetLocalPosition({0, 0, 3});
    auto* nose = child->AddComponent<Engine::SphereCollider>();

    RaycastHit hit;
    // Coming from z = 10, the ray meets the child's sphere first, at z = 3 + 0.5, after 6.5 units.
    // The hit names the child's collider but the parent's body, which the child's shape belongs
    // to.
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, Vector3::back(), hit));
    EXPECT_EQ(hit.collider, nose);
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
}

}  // namespace
}  // namespace Testing
