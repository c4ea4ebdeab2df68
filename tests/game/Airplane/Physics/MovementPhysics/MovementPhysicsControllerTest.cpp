/*
 * Tests how one movement body turns acceleration and yaw input into forces, and how speed zones,
 * the track border, cheats and unusual config values change the result. A typical test sets the
 * track and cheats, creates a controller, resets it to a position and velocity, sets the input and
 * runs a step. Simulate works out the force, and the engine's physics step then applies it to the
 * velocity. Tests that call Simulate alone keep the body in place and look at the zones, the speed
 * reference or velocities set directly. Parameterized cases hold values worked out by hand from
 * the shared physics row.
 */
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/Core/Console.h"
#include "game/Scripts/Airplane/Modifiers/DefaultMovementModifiersAffector.h"
#include "game/Scripts/Airplane/Modifiers/DefaultMovementPhysicsConfigModificator.h"
#include "tests/game/Airplane/Physics/FlightTestRig.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane {
namespace {

using Engine::Vector3;
using FlightTestRig::json;

// The engine is created with the same step, so a force acts for exactly this time and the expected
// values are force x 0.02.
constexpr float kStep = 0.02f;

class MovementPhysicsControllerTest : public ::testing::Test {
protected:
    // Derived fixtures pass row fields to replace. They must go through the constructor because
    // the database is filled before a test body runs.
    explicit MovementPhysicsControllerTest(const json& physOverrides = json::object())
        : database({{"AirplanePhysConfig", {FlightTestRig::PhysRow(WithRisingDeceleration(physOverrides))}},
                    {"MovementModifiersClampConfig", {FlightTestRig::ClampRow()}}}) {}

    // The deceleration curve rises from 0.5 at speed norm 0 to 1 at 1.
    static json WithRisingDeceleration(json overrides) {
        // A curve given by the caller is kept. The default here rises in a straight line, so at
        // speed norm 0.75 it gives 0.5 + 0.75 x 0.5 = 0.875.
        if (!overrides.contains("DecelerationCurve")) {
            overrides["DecelerationCurve"] =
                json::array({json::array({0, 0.5, 0.5, 0.5}), json::array({1, 1, 0.5, 0.5})});
        }
        return overrides;
    }

    // Call it while the fixture's database is live, since both config rows are read from it. Track
    // and cheat objects are shared with the controller, so a test can go on changing them
    // afterwards.
    std::shared_ptr<MovementPhysicsController> Create() {
        return std::make_shared<MovementPhysicsController>(
            FlightTestRig::Phys(), FlightTestRig::Clamp(), cheats, pool, speed, track, nullptr, "Bot 1",
            std::make_shared<DefaultMovementPhysicsConfigModificator>(FlightTestRig::Phys()),
            std::make_shared<DefaultMovementModifiersAffector>());
    }

    // One step of the body followed by the engine's physics step that applies its force.
    void Step(MovementPhysicsController& controller) {
        // The order matters: the force has to be there before the engine step, or the velocity
        // would change one step late.
        controller.Simulate(kStep);
        engine.RunFixedSteps(1);
    }

    Testing::TestEngine engine{kStep};
    ConfigTestDatabase::Scope database;
    std::shared_ptr<FlightTestRig::TestCheatConfig> cheats =
        std::make_shared<FlightTestRig::TestCheatConfig>();
    std::shared_ptr<FlightTestRig::FakeScenePool> pool = std::make_shared<FlightTestRig::FakeScenePool>();
    std::shared_ptr<FlightTestRig::FakeTrack> track = std::make_shared<FlightTestRig::FakeTrack>();
    std::shared_ptr<SpeedReference> speed = std::make_shared<SpeedReference>();
};

// The last field is the change after one step, not the final speed.
struct TravelCase {
    const char* name;
    float acceleration;
    float speed;
    float expectedSpeedChange;
};

class MovementTravelForceTest : public MovementPhysicsControllerTest,
                                public ::testing::WithParamInterface<TravelCase> {};

// Base 10, max 30, acceleration force 100 (flat curve), deceleration force 50 with a
// curve rising from 0.5 at speed norm 0 to 1 at 1; mass 1, one step of 0.02 s.
TEST_P(MovementTravelForceTest, PushesTowardTheTargetSpeedOfTheAccelerationInput) {
    const TravelCase& c = GetParam();
    auto controller = Create();
    // The reset comes before the input because a reset sets the stored acceleration back to 0.
    controller->ResetSimulation(Vector3::zero(), Vector3{0.0f, 0.0f, c.speed});
    controller->SetSimulationParameters(c.acceleration, 0.0f);
    Step(*controller);
    EXPECT_NEAR(controller->LayoutVelocity().z - c.speed, c.expectedSpeedChange, 1e-4f);
    // The published speed is the one measured before this step's force acts, so it still equals
    // the starting speed.
    EXPECT_FLOAT_EQ(speed->LinearSpeed().Current(), c.speed);
}

// Input 0.5 gives a target of 10 + 0.5 x (30 - 10) = 20, and input 0 a target of 10. The force is
// the distance to the target over the range of 20, times force and curve, and one step multiplies
// it by 0.02: 10/20 x 100 x 0.02 = 1. That share is not capped at 1: from speed 40, 30/20 x 50 x
// 0.02 = 1.5 is lost.
INSTANTIATE_TEST_SUITE_P(
    Cases, MovementTravelForceTest,
    ::testing::Values(TravelCase{"BelowTarget", 0.5f, 10.0f, 1.0f},       // |10/20| x 100
                      TravelCase{"AtTarget", 0.5f, 20.0f, 0.0f},          // d = 0 counts as speeding up
                      TravelCase{"AboveTarget", 0.5f, 25.0f, -0.21875f},  // |5/20| x 50 x curve(0.75)
                      TravelCase{"NoInputSlowerThanBase", 0.0f, 5.0f, 0.5f},
                      TravelCase{"AboveMaxSpeed", 0.0f, 40.0f, -1.5f}),  // norm 1: curve(1) = 1
    [](const auto& info) { return info.param.name; });

// The sideways speed is both a starting value and, in the last field, the speed expected after one
// step. Positive x and positive yaw point the same way.
struct StrafeCase {
    const char* name;
    float softBorderThickness;
    float x;
    float sidewaysSpeed;
    float yaw;
    float expectedSidewaysSpeed;
};

class MovementStrafeForceTest : public MovementPhysicsControllerTest,
                                public ::testing::WithParamInterface<StrafeCase> {};

// Track width 100 (edges at x = +-50), soft-border lerp factor 50. A bot's sideways force
// scale is the row's AccelerationForce (100); max sideways speed 10, flat curve.
TEST_P(MovementStrafeForceTest, SteersSidewaysAndBrakesInsideTheSoftBorder) {
    const StrafeCase& c = GetParam();
    // Set before the controller is created, so the border has this thickness from the first use
    // on.
    track->softBorderThickness = c.softBorderThickness;
    auto controller = Create();
    controller->ResetSimulation(Vector3{c.x, 0.0f, 0.0f}, Vector3{c.sidewaysSpeed, 0.0f, 10.0f});
    controller->SetSimulationParameters(0.0f, c.yaw);
    Step(*controller);
    EXPECT_NEAR(controller->LayoutVelocity().x, c.expectedSidewaysSpeed, 1e-4f);
}

// The push shrinks as the sideways speed nears its limit of 10: from rest it adds 100 x 0.02 = 2,
// at speed 5 only half, giving 6. At x = 40 the plane is halfway through a border from 30 to 50,
// and 0.875 of the outward push remains, 1.75. At the edge no outward push is left, and damping of
// 50 x 0.02 = 1 takes away the whole outward speed.
INSTANTIATE_TEST_SUITE_P(
    Cases, MovementStrafeForceTest,
    ::testing::Values(StrafeCase{"FullPushInTheMiddle", 20.0f, 0.0f, 0.0f, 1.0f, 2.0f},
                      StrafeCase{"NoBorderNoReductionNoDamping", 0.0f, 49.0f, 5.0f, 1.0f, 6.0f},
                      StrafeCase{"HalfwayIntoTheBorderKeeps87Percent", 20.0f, 40.0f, 0.0f, 1.0f, 1.75f},
                      StrafeCase{"InwardPushIsNotReduced", 20.0f, 40.0f, 0.0f, -1.0f, -2.0f},
                      StrafeCase{"AtTheEdgeOutwardSpeedIsLostInOneStep", 20.0f, 50.0f, 5.0f, 1.0f, 0.0f}),
    [](const auto& info) { return info.param.name; });

TEST_F(MovementPhysicsControllerTest, SpeedMultiplierCheatAddsForwardSpeedEveryStep) {
    cheats->speedMultiplier = 5.0f;
    auto controller = Create();
    controller->ResetSimulation(Vector3::zero(), Vector3{0.0f, 0.0f, 10.0f});
    // Simulate alone, without the engine step: the cheat writes to the velocity directly instead
    // of adding a force. The published speed already includes the 5.
    controller->Simulate(kStep);
    EXPECT_FLOAT_EQ(controller->LayoutVelocity().z, 15.0f);
    EXPECT_FLOAT_EQ(speed->LinearSpeed().Current(), 15.0f);
}

TEST_F(MovementPhysicsControllerTest, ZonesWithTheSamePartAreEnteredOnceAndFadeInAndOut) {
    // Two equal zones would raise the max speed twice if both were entered; the expected 45 allows
    // for one.
    track->zones = {FlightTestRig::Zone({0.1f, 0.3f}, 0.5f, 1.0f, 0.5f),
                    FlightTestRig::Zone({0.1f, 0.3f}, 0.5f, 1.0f, 0.5f)};
    auto controller = Create();
    controller->ResetSimulation(Vector3{0.0f, 0.0f, 200.0f}, Vector3::zero());
    // 25 steps of 0.02 s are exactly the enter duration of 0.5 s. The engine is not stepped, so
    // the plane stays at z = 200, progress 0.2, inside the zone.
    for (int i = 0; i < 25; ++i) {
        controller->Simulate(kStep);
    }
    ASSERT_EQ(controller->AccelerationZones().size(), 1u);
    EXPECT_NEAR(controller->AccelerationZones()[0].AffectionNormalized(), 1.0f, 1e-5f);
    EXPECT_NEAR(controller->CurrentMaxSpeed(), 45.0f, 1e-3f);  // 30 x (1 + 0.5)

    // Progress 0.5 lies outside the part, so the zone starts to fade. The exit lasts 1 s, or 50
    // steps: after 49 a little effect is left, and the next step ends it.
    controller->SetLayoutPosition(Vector3{0.0f, 0.0f, 500.0f});
    for (int i = 0; i < 49; ++i) {
        controller->Simulate(kStep);
    }
    EXPECT_GT(controller->AccelerationZones()[0].AffectionNormalized(), 0.0f);
    controller->Simulate(kStep);
    // The entry is still in the list after the fade, with an effect of 0, and the max speed is
    // back at 30.
    EXPECT_NEAR(controller->AccelerationZones()[0].AffectionNormalized(), 0.0f, 1e-5f);
    EXPECT_NEAR(controller->CurrentMaxSpeed(), 30.0f, 1e-3f);
}

TEST_F(MovementPhysicsControllerTest, ZoneWithNonPositiveDurationIsRefusedOnceWithoutThrowing) {
    track->zones = {FlightTestRig::Zone({0.1f, 0.3f}, 0.0f, 1.0f, 0.5f)};
    auto controller = Create();
    controller->ResetSimulation(Vector3{0.0f, 0.0f, 200.0f}, Vector3::zero());
    // The plane stays inside the zone, so each pass meets the bad enter duration of 0 again.
    // Several passes are needed to show that the error is logged once and not every step.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NO_THROW(controller->Simulate(kStep));
    }
    EXPECT_TRUE(controller->AccelerationZones().empty());
    const auto errors = engine.Console().Messages(Engine::LogType::Error);
    // Counts only lines that carry both the plane's name and the reason, so another error would
    // not disturb the result.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) {
                                return line.find("Plane 'Bot 1': acceleration zone") != std::string::npos &&
                                       line.find(
                                           "lerpEnterDuration passed has invalid value of zero or is "
                                           "negative!") != std::string::npos;
                            }),
              1);
}

TEST_F(MovementPhysicsControllerTest, ResetWithoutVelocityStartsAtBaseSpeedAndForgetsZones) {
    track->zones = {FlightTestRig::Zone({0.1f, 0.3f}, 0.5f, 1.0f, 0.5f)};
    auto controller = Create();
    controller->ResetSimulation(Vector3{0.0f, 0.0f, 200.0f}, Vector3::zero());
    controller->SetSimulationParameters(3.0f, -7.0f);
    EXPECT_FLOAT_EQ(controller->Acceleration(), 1.0f);
    EXPECT_FLOAT_EQ(controller->Yaw(), -1.0f);
    controller->Simulate(kStep);
    // Makes sure a zone was entered, since otherwise the empty list after the reset would prove
    // nothing.
    ASSERT_EQ(controller->AccelerationZones().size(), 1u);

    // A missing velocity differs from a zero one: it means forward flight at base speed, 10 in
    // this row, while the resets above with zero start from a standstill.
    controller->ResetSimulation(Vector3{1.0f, 0.0f, 2.0f}, std::nullopt);
    EXPECT_TRUE(controller->AccelerationZones().empty());
    EXPECT_EQ(controller->LayoutPosition(), (Vector3{1.0f, 0.0f, 2.0f}));
    EXPECT_EQ(controller->LayoutVelocity(), (Vector3{0.0f, 0.0f, 10.0f}));
    EXPECT_FLOAT_EQ(controller->Acceleration(), 0.0f);
}

TEST_F(MovementPhysicsControllerTest, DisposeReturnsTheLayoutOnce) {
    auto controller = Create();
    // The body is taken from the pool during construction, before any reset or step.
    ASSERT_EQ(pool->handedOut.size(), 1u);
    // The controller renames the pooled object from "movement(Clone)" to the asset key and plane
    // name, so planes can be told apart in the scene.
    EXPECT_EQ(pool->handedOut[0]->name(), "movement  Bot 1");
    EXPECT_EQ(pool->handedOut[0]->layer(), 6);
    controller->Dispose();
    controller->Dispose();
    // The second Dispose must not return the body again, because by then a real pool could have
    // given it to another plane.
    EXPECT_EQ(pool->returned.size(), 1u);
    EXPECT_EQ(controller->Layout(), nullptr);
}

struct RangeCase {
    const char* name;
    // Compared with the base of 10 this makes the range 0, 0.001 or -1.
    float maxSpeed;  // base speed 10
    float startSpeed;
};

class MovementTravelRangeTest : public MovementPhysicsControllerTest,
                                public ::testing::WithParamInterface<RangeCase> {
protected:
    // GetParam can be used in the constructor because GoogleTest sets the parameter before it
    // builds the fixture.
    MovementTravelRangeTest() : MovementPhysicsControllerTest(json{{"MaxSpeed", GetParam().maxSpeed}}) {}
};

// Zones and the bots' pilots can squeeze the speed range to nothing or turn it around during a
// race: full input then targets the max speed, which the plane reaches without overshooting
// and holds.
TEST_P(MovementTravelRangeTest, AnEmptyNarrowOrInvertedRangeReachesTheTargetWithoutSwinging) {
    const RangeCase& c = GetParam();
    auto controller = Create();
    controller->ResetSimulation(Vector3::zero(), Vector3{0.0f, 0.0f, c.startSpeed});
    for (int step = 0; step < 50; ++step) {
        // Input is given anew before each step, as the physics service does when it asks its
        // pilots.
        controller->SetSimulationParameters(1.0f, 0.0f);
        Step(*controller);
        // Checked from the first step on, so the target must be reached at once and then held. A
        // swing around it would show up in one of the later steps.
        ASSERT_NEAR(controller->LayoutVelocity().z, c.maxSpeed, 1e-3f) << "step " << step;
    }
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 0u);
}

// Dividing by these ranges would go wrong without a limit. In the narrow case the distance of
// 19.999 over a range of 0.001 is a share of 19999, which with force 50 would change the speed by
// about 19999 in one step. The empty range would divide by zero, and the inverted one has a
// negative divisor.
INSTANTIATE_TEST_SUITE_P(Cases, MovementTravelRangeTest,
                         ::testing::Values(RangeCase{"Empty", 10.0f, 5.0f},
                                           RangeCase{"Narrow", 10.001f, 30.0f},
                                           RangeCase{"Inverted", 9.0f, -20.0f}),
                         [](const auto& info) { return info.param.name; });

// The max sideways speed is what the sideways push is measured against, so 0 leaves nothing to
// scale it by.
class MovementUnusableConfigTest : public MovementPhysicsControllerTest {
protected:
    MovementUnusableConfigTest() : MovementPhysicsControllerTest(json{{"MaxHorizontalSpeed", 0}}) {}
};

TEST_F(MovementUnusableConfigTest, NoSidewaysForceWithoutAMaxHorizontalSpeedReportedOnce) {
    auto controller = Create();
    controller->ResetSimulation(Vector3::zero(), Vector3{0.0f, 0.0f, 5.0f});
    // Full yaw asks for a sideways push, so a sideways speed of 0 shows that the push was left out
    // and not merely unrequested.
    controller->SetSimulationParameters(1.0f, 1.0f);
    Step(*controller);
    Step(*controller);
    EXPECT_FLOAT_EQ(controller->LayoutVelocity().x, 0.0f);
    // Two steps were run, so a report made on every step would give 2.
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 1u);
    // The message names both the plane and the physics row, which leads straight to the config
    // entry to look at.
    EXPECT_TRUE(engine.Console().Contains("Plane 'Bot 1' (physics row 'phys'): MaxHorizontalSpeed is 0"));
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
