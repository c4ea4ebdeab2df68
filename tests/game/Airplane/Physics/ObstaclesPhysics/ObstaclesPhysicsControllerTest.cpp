/*
 * Checks how a plane's flat simulation state, strafe in x and travel in z, becomes a world pose on
 * a curved spline, and how touched obstacles are collected. Each test feeds position and speed
 * through ResetSimulation or SetSimulationParameters plus Simulate, then reads the shared pose and
 * speed references. Contacts need one more stage: the engine's physics step fills the controller's
 * list, and the caller passes it to the registry and clears it.
 */
#include "game/Scripts/Airplane/Physics/ObstaclesPhysics/ObstaclesPhysicsController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Math/Mathf.h"
#include "engine/Motion/Spline.h"
#include "game/Scripts/CollisionRegistry/CollisionRegistryService.h"
#include "tests/game/Airplane/Physics/FlightTestRig.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane {
namespace {

using Engine::Quaternion;
using Engine::Vector3;
using FlightTestRig::json;

constexpr float kStep = 0.02f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

// A quaternion and its negation describe the same rotation, so the absolute value of the dot
// product is compared with 1.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_NEAR(std::abs(Quaternion::Dot(actual, expected)), 1.0f, 1e-4f) << actual << " vs " << expected;
}

class ObstaclesPhysicsControllerTest : public ::testing::Test {
protected:
    // Overrides replace single values of the physics row. The row has to be in the database before
    // Create runs, because FlightTestRig::Phys() is what hands it to the controller.
    explicit ObstaclesPhysicsControllerTest(const json& physOverrides = json::object())
        : database({{"AirplanePhysConfig", {FlightTestRig::PhysRow(physOverrides)}}}) {
        // A curve that turns from +z toward +x.
        auto* spline = splineObject->AddComponent<Engine::Spline>();
        spline->SetPoints({{Vector3{0, 0, 0}, 8.0f, Vector3::up()},
                           {Vector3{0, 0, 40}, 8.0f, Vector3::up()},
                           {Vector3{30, 0, 70}, 8.0f, Vector3::up()},
                           {Vector3{70, 0, 80}, 8.0f, Vector3::up()}});
        track->spline = spline;
        // Length is taken from the finished spline, so travel divided by length matches the 0 to 1
        // parameter that Evaluate takes.
        track->length = spline->Length();
    }

    // The controller writes into the fixture's pose and speed objects, which is how the tests see
    // its results without asking the controller.
    std::shared_ptr<ObstaclesPhysicsController> Create() {
        return std::make_shared<ObstaclesPhysicsController>(FlightTestRig::Phys(), pool, track, pose, speed,
                                                            nullptr, "Bot 1");
    }

    Testing::TestEngine engine{kStep};
    ConfigTestDatabase::Scope database;
    std::shared_ptr<Engine::SceneObject> splineObject = Engine::SceneObject::Create("Track");
    std::shared_ptr<FlightTestRig::FakeScenePool> pool = std::make_shared<FlightTestRig::FakeScenePool>();
    std::shared_ptr<FlightTestRig::FakeTrack> track = std::make_shared<FlightTestRig::FakeTrack>();
    std::shared_ptr<TransformReference> pose =
        std::make_shared<TransformReference>(Vector3::zero(), Quaternion::identity(), Vector3::one());
    std::shared_ptr<SpeedReference> speed = std::make_shared<SpeedReference>();
};

TEST_F(ObstaclesPhysicsControllerTest, PoseFollowsTheSplineShiftedByStrafeAndTiltedBySidewaysSpeed) {
    auto controller = Create();
    const float travel = static_cast<float>(track->length) * 0.6f;
    controller->ResetSimulation(Vector3{2.0f, 0.0f, travel}, Vector3{5.0f, 0.0f, 20.0f});
    // A reset leaves the plane level even when it is given a sideways speed; tilt builds up only
    // in Simulate.
    EXPECT_FLOAT_EQ(controller->Roll(), 0.0f);

    controller->SetSimulationParameters(Vector3{2.0f, 0.0f, travel}, Vector3{5.0f, 0.0f, 20.0f});
    controller->Simulate(kStep);
    // Travel is 0.6 of the length, so the matching sample is at parameter 0.6.
    const Engine::SplineSample sample = track->spline->Evaluate(0.6);
    // Half the row's sideways speed: roll -30/2 (right side down), yaw +20/2 (nose right),
    // reached in one step because the easing factor x dt is at least 1.
    EXPECT_FLOAT_EQ(controller->Roll(), -15.0f);
    EXPECT_FLOAT_EQ(controller->Yaw(), 10.0f);
    ExpectNear(pose->Position(), sample.position + sample.right * 2.0f);
    EXPECT_GT(sample.right.x, 0.1f);  // the sample lies on the bend
    // The order matters: the spline's frame comes first, yaw turns the nose within that frame, and
    // roll then turns about the already yawed forward axis. Swapping the last two factors gives a
    // different rotation.
    ExpectSameRotation(pose->Rotation(), Quaternion::LookRotation(sample.forward, sample.up) *
                                             Quaternion::Euler(0.0f, 10.0f, 0.0f) *
                                             Quaternion::Euler(0.0f, 0.0f, -15.0f));
    // The speed direction is the spline's forward without the 10 degrees of yaw, so the tilt is
    // purely visual for the direction of travel.
    ExpectNear(speed->WorldSpeedDirection().Current(), sample.forward);

    // Simulate updates the pose reference at once; the body's own position is compared after a
    // physics step, with a looser tolerance.
    engine.RunFixedSteps(1);
    ExpectNear(controller->LayoutPosition(), pose->Position(), 1e-2f);
}

TEST_F(ObstaclesPhysicsControllerTest, TravelOutsideTheTrackSamplesItsEndsAndResetLeavesNoStaleDirection) {
    auto controller = Create();
    controller->ResetSimulation(Vector3{1.0f, 0.0f, -50.0f}, Vector3::zero());
    const Engine::SplineSample start = track->spline->Evaluate(0.0);
    // Travel of -50 is held at the start of the spline, while the strafe of 1 still shifts the
    // plane along the start's right vector.
    ExpectNear(pose->Position(), start.position + start.right * 1.0f);

    controller->ResetSimulation(Vector3{0.0f, 0.0f, 1e6f}, Vector3::zero());
    const Engine::SplineSample end = track->spline->Evaluate(1.0);
    ExpectNear(pose->Position(), end.position);
    // Previous and current must both hold the new direction. A previous value left over from the
    // start of the bend would make anything that blends the two swing through a false direction
    // after the jump.
    ExpectNear(speed->WorldSpeedDirection().Previous(), end.forward);
    ExpectNear(speed->WorldSpeedDirection().Current(), end.forward);
}

struct EasingCase {
    float lerpFactor;
    float expectedRoll;
};

class ObstaclesEasingTest : public ObstaclesPhysicsControllerTest,
                            public ::testing::WithParamInterface<EasingCase> {
protected:
    // The parameter is already set when the fixture is constructed, so it can go into the physics
    // row. Yaw gets a factor of 0 to show that the two angles ease independently.
    ObstaclesEasingTest()
        : ObstaclesPhysicsControllerTest(
              json{{"LerpFactorRollAngleSpeed", GetParam().lerpFactor}, {"LerpFactorYawAngleSpeed", 0}}) {}
};

TEST_P(ObstaclesEasingTest, RollEasesTowardItsTargetByTheFactorTimesTheStep) {
    auto controller = Create();
    controller->SetSimulationParameters(Vector3{0.0f, 0.0f, 10.0f}, Vector3{5.0f, 0.0f, 0.0f});
    controller->Simulate(kStep);
    EXPECT_NEAR(controller->Roll(), GetParam().expectedRoll, 1e-4f);
    // Back to no sideways speed: the angle eases toward 0 again.
    controller->SetSimulationParameters(Vector3{0.0f, 0.0f, 10.0f}, Vector3::zero());
    controller->Simulate(kStep);
    // With factor 25 the second step halves -7.5 to -3.75, and with 100 it lands on 0. The
    // comparison allows equality because with factor 0 the roll stays at 0 in both steps.
    EXPECT_LE(std::abs(controller->Roll()), std::abs(GetParam().expectedRoll));
    EXPECT_FLOAT_EQ(controller->Yaw(), 0.0f);  // a factor of 0 never changes the angle
}

// The share covered per step is factor * 0.02, capped at 1. Toward a target of -15, factor 100
// gives 2, capped to the full -15; 25 gives 0.5 and so -7.5; 0 gives no movement.
INSTANTIATE_TEST_SUITE_P(Cases, ObstaclesEasingTest,
                         ::testing::Values(EasingCase{100.0f, -15.0f}, EasingCase{25.0f, -7.5f},
                                           EasingCase{0.0f, 0.0f}));

TEST_F(ObstaclesPhysicsControllerTest, TriggerContactIsListedAfterThePhysicsStepAndRegisteredInTheNextStep) {
    auto controller = Create();
    ASSERT_EQ(pool->handedOut[0]->layer(), 7);
    // Starts at travel 5, clear of the rock, which is 4 units wide and centred at travel 20. The
    // contact therefore begins with the later move.
    controller->ResetSimulation(Vector3{0.0f, 0.0f, 5.0f}, Vector3::zero());
    auto obstacle = Engine::SceneObject::Create("Rock");
    obstacle->SetLayer(8);
    auto* rock = obstacle->AddComponent<Engine::BoxCollider>();
    rock->SetSize(Vector3{4.0f, 4.0f, 4.0f});
    obstacle->transform().SetPosition(track->spline->EvaluatePosition(20.0 / track->length));

    CollisionRegistry::CollisionRegistryService registry(std::make_shared<FlightTestRig::FakeGameLoop>());
    auto plane = registry.CreateCollidable(CollisionRegistry::ECollidableType::AirplaneObstalceController,
                                           {controller->MainCollider()});
    auto rockBody = registry.CreateCollidable(CollisionRegistry::ECollidableType::Obstacle, {rock});

    // Fixed step N: the body is moved onto the rock; the physics step after it finds the contact.
    controller->SetSimulationParameters(Vector3{0.0f, 0.0f, 20.0f}, Vector3::zero());
    controller->Simulate(kStep);
    EXPECT_TRUE(controller->TriggeredColliders().empty());
    engine.RunFixedSteps(1);
    ASSERT_EQ(controller->TriggeredColliders().size(), 1u);
    // Finding a contact does not register it; the count stays 0 until the list is handed to the
    // registry.
    EXPECT_EQ(plane->RegisteredCollisionsCount(), 0);

    // Fixed step N + 1: the plane reports its list and clears it.
    for (const Engine::Collider* other : controller->TriggeredColliders()) {
        registry.TryRegisterCollision(controller->MainCollider(), other);
    }
    // Clearing comes after the loop, so each listed collider is reported once. Without it the same
    // contact would be offered again in the next step.
    controller->ClearTriggeredColliders();
    EXPECT_EQ(plane->RegisteredCollisionsCount(), 1);
    // The plane still sits in the rock during this step, yet the list stays empty because an
    // ongoing contact adds no new entry.
    engine.RunFixedSteps(1);
    EXPECT_TRUE(controller->TriggeredColliders().empty());  // one entry per contact start
}

class ObstaclesWithoutSidewaysSpeedTest : public ObstaclesPhysicsControllerTest {
protected:
    ObstaclesWithoutSidewaysSpeedTest() : ObstaclesPhysicsControllerTest(json{{"MaxHorizontalSpeed", 0}}) {}
};

// Tilt depends on sideways speed relative to its maximum, and 5 / 0 would be infinite and spoil
// the rotation with NaN. Three rounds are run so that an error logged per step would show up as 3
// instead of 1.
TEST_F(ObstaclesWithoutSidewaysSpeedTest, ZeroMaxSidewaysSpeedKeepsThePlaneLevelAndIsReportedOnce) {
    auto controller = Create();
    for (int i = 0; i < 3; ++i) {
        controller->SetSimulationParameters(Vector3{0.0f, 0.0f, 10.0f}, Vector3{5.0f, 0.0f, 0.0f});
        controller->Simulate(kStep);
    }
    EXPECT_FLOAT_EQ(controller->Roll(), 0.0f);
    EXPECT_FALSE(std::isnan(pose->Rotation().w));
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 1u);
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
