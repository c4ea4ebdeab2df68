#include "engine/Physics/Collider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Physics/Physics.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Scene/ObjectOperations.h"
#include "tests/engine/Physics/PhysicsFixture.h"

namespace Testing {
namespace {

using Engine::Physics;
using Engine::Vector3;
using Strings = std::vector<std::string>;

constexpr int kTriggerLayer = 7;
constexpr int kObstacleLayer = 8;

class ColliderTest : public PhysicsFixture {
protected:
    // A plane's obstacle body (kinematic trigger on layer 7) far from an obstacle on layer 8.
    void SetUp() override {
        plane = Box("Plane", kTriggerLayer, {-10, 0, 0}, Vector3::one(), true);
        planeBody = Body(*plane, true);
        obstacle = Box("Rock", kObstacleLayer, {0, 0, 0}, {2, 2, 2});
        Record(*plane);
        Record(*obstacle);
    }
    // Moves the plane kinematically during the next fixed step's FixedUpdate work.
    void FlyTo(const Vector3& position) {
        planeBody->MovePosition(position);
        engine.RunFixedSteps(1);
    }

    std::shared_ptr<Engine::SceneObject> plane;
    Engine::Rigidbody* planeBody = nullptr;
    std::shared_ptr<Engine::SceneObject> obstacle;
};

TEST_F(ColliderTest, TriggerContactReachesBothSidesOncePerContactStartAfterTheStepThatFoundIt) {
    engine.RunFixedSteps(1);
    FlyTo({0.5f, 0, 0});
    const std::string step = "@" + std::to_string(StepCount());
    EXPECT_EQ(*log, (Strings{"Plane enter Rock " + step, "Rock enter Plane " + step}));

    // Staying in contact reports nothing more.
    FlyTo({0.8f, 0, 0});
    engine.RunFixedSteps(3);
    EXPECT_EQ(log->size(), 2u);

    FlyTo({10, 0, 0});
    const std::string left = "@" + std::to_string(StepCount());
    ASSERT_EQ(log->size(), 4u);
    EXPECT_EQ((*log)[2], "Plane exit Rock " + left);
    EXPECT_EQ((*log)[3], "Rock exit Plane " + left);

    // A new contact start is reported again.
    FlyTo({0, 0, 0});
    EXPECT_EQ(log->size(), 6u);
}

TEST_F(ColliderTest, LayersLeftOutOfTheMatrixMeetNoTrigger) {
    Physics::IgnoreLayerCollision(kTriggerLayer, kObstacleLayer);
    FlyTo({0, 0, 0});
    engine.RunFixedSteps(2);
    EXPECT_TRUE(log->empty());

    // Back in the matrix: the overlap they are in is found.
    Physics::IgnoreLayerCollision(kTriggerLayer, kObstacleLayer, false);
    engine.RunFixedSteps(1);
    EXPECT_EQ(log->size(), 2u);
}

TEST_F(ColliderTest, ChangingAnObjectsLayerRefiltersItsCollider) {
    Physics::IgnoreLayerCollision(kTriggerLayer, 0);
    obstacle->SetLayer(0);
    FlyTo({0, 0, 0});
    EXPECT_TRUE(log->empty());
    obstacle->SetLayer(kObstacleLayer);
    engine.RunFixedSteps(1);
    EXPECT_EQ(log->size(), 2u);
}

TEST_F(ColliderTest, StaticColliderFollowsItsTransform) {
    // The obstacle is moved onto the plane by its transform, as animated obstacles are.
    engine.RunFixedSteps(1);
    obstacle->transform().SetPosition({-10, 0, 0.5f});
    engine.RunFixedSteps(1);
    EXPECT_EQ(log->size(), 2u);
    obstacle->transform().SetPosition({0, 20, 0});
    engine.RunFixedSteps(1);
    EXPECT_EQ(log->size(), 4u);
}

TEST_F(ColliderTest, StaticColliderFollowsItsParentsMoveAndScale) {
    // Away from the fixture's rock, along z.
    auto parent = Engine::SceneObject::Create("Rack");
    parent->transform().SetPosition({0, 0, 20});
    auto box = Box("Crate", kObstacleLayer, {0, 0, 20});
    box->transform().SetParent(&parent->transform());
    const auto hitsAt = [](float x) { return Physics::Raycast({x, 10, 20}, Vector3::down(), 20.0f); };
    engine.RunFixedSteps(1);
    EXPECT_FALSE(hitsAt(5));

    parent->transform().SetPosition({5, 0, 20});
    engine.RunFixedSteps(1);
    EXPECT_TRUE(hitsAt(5));
    EXPECT_FALSE(hitsAt(0));

    parent->transform().SetPosition({0, 0, 20});
    parent->transform().SetLocalScale({20, 1, 1});
    engine.RunFixedSteps(1);
    EXPECT_TRUE(hitsAt(5));
}

TEST_F(ColliderTest, DestroyingCollidersDuringTriggerCallbacksIsSafe) {
    // A second obstacle the plane meets in the same step; the first callback destroys both
    // obstacles and the plane's own collider.
    auto second = Box("Stone", kObstacleLayer, {0, 0, 0.5f});
    Record(*second);
    auto* planeCollider = plane->GetComponent<Engine::BoxCollider>();
    plane->GetComponent<TriggerRecorder>()->SetEnabled(false);
    plane->AddComponent<TriggerRecorder>(log, [&](Engine::Collider&) {
        Engine::DestroyImmediate(obstacle.get());
        Engine::DestroyImmediate(second.get());
        Engine::DestroyImmediate(planeCollider);
    });
    FlyTo({0, 0, 0});
    // The first contact's first delivery ran; nothing reached the destroyed colliders after.
    ASSERT_FALSE(log->empty());
    EXPECT_EQ(log->size(), 2u);  // the disabled recorder hears it too
    engine.RunFixedSteps(3);
    EXPECT_EQ(log->size(), 2u);
}

TEST_F(ColliderTest, DisabledColliderLeavesWithoutExitAndEntersAgainWhenEnabled) {
    FlyTo({0, 0, 0});
    ASSERT_EQ(log->size(), 2u);
    auto* rock = obstacle->GetComponent<Engine::BoxCollider>();
    rock->SetEnabled(false);
    engine.RunFixedSteps(2);
    EXPECT_EQ(log->size(), 2u);
    rock->SetEnabled(true);
    engine.RunFixedSteps(1);
    EXPECT_EQ(log->size(), 4u);
    EXPECT_EQ(log->back().rfind("Rock enter Plane", 0), 0u);
}

TEST_F(ColliderTest, DynamicBodyMeetsAStaticTriggerAndColliderOnChildMovesWithItsBody) {
    // A falling body whose sphere sits on a child object, onto a trigger pad.
    auto pad = Box("Pad", 0, {0, -2, 0}, {4, 1, 4}, true);
    Record(*pad);
    auto ball = Engine::SceneObject::Create("Ball");
    auto* body = Body(*ball, false, true);
    auto child = Engine::SceneObject::Create("BallShape", &ball->transform());
    child->transform().SetLocalPosition({0, -0.5f, 0});
    auto* sphere = child->AddComponent<Engine::SphereCollider>();
    Record(*ball);
    EXPECT_EQ(sphere->attachedRigidbody(), body);

    engine.RunFixedSteps(40);
    ASSERT_GE(log->size(), 2u);
    EXPECT_EQ((*log)[0].rfind("Pad enter BallShape", 0), 0u) << (*log)[0];
    EXPECT_EQ((*log)[1].rfind("Ball enter Pad", 0), 0u) << (*log)[1];
    EXPECT_LT(ball->transform().position().y, -1.0f);  // a trigger does not hold it up
}

}  // namespace
}  // namespace Testing
