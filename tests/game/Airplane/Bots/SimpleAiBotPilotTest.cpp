/*
 * Drives the bot pilot in fixed 0.02 s steps and checks its noise inputs and the three weights it
 * keeps. Tests place the bot and the user plane by writing their travelled distances, call Update,
 * then read the weights and the offset back. W1 follows the bot's lead over the user, W2 follows
 * track progress, and W3 is redrawn at random after a delay and scales how fast the acceleration
 * noise advances. The fixture's curves and fast change rates let one step reach the targets, and
 * tests about gradual change lower the rate first.
 */
#include "game/Scripts/Airplane/Bots/SimpleAiBotPilot.h"

#include <gtest/gtest.h>

#include "engine/Math/Mathf.h"
#include "engine/Motion/Noise.h"
#include "engine/Motion/Random.h"
#include "tests/game/Airplane/AirplaneTestRig.h"

namespace {

using namespace KalvoraGames::Zelvane;
using AirplaneTestRig::Rig;

constexpr float kStep = 0.02f;

class SimpleAiBotPilotTest : public ::testing::Test {
protected:
    SimpleAiBotPilotTest() {
        _config->YawMinMax = {-1.0f, 1.0f};
        _config->AccelerationMinMax = {0.0f, 1.0f};
        _config->PlayerOffsetNormalizer = {-50.0f, 50.0f};
        // W1 = the normalised offset, W2 = 1 + progress, so the targets can be read back.
        _config->PlayerProximityWeightCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        // At 0.02 s per step this allows a move of 20, far more than the gap between two targets,
        // so the weight arrives in one step.
        _config->PlayerProximityWeightChangeRate = 1000.0f;
        _config->TrackProgressWeightCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
        _config->TrackProgressWeightChangeRate = 1000.0f;
        _config->RandomNoiseWeightLimits = {0.5f, 1.5f};
        _config->RandomNoiseWeightChangeDelay = 2.0f;
        // Progress is distance over this length, so 400 travelled is 0.4 and gives W2 = 1.4.
        _rig.Track->Length = 1000.0;
    }
    // Seeds the generator before the pilot draws its noise parameters. The logic is kept in _bot
    // so that a test can move the plane later.
    std::shared_ptr<SimpleAiBotPilot> MakeBot(float distance, int seed = 11) {
        Engine::Random::InitState(seed);
        auto pilot = std::make_shared<SimpleAiBotPilot>(_config, 1);
        _bot = _rig.Airplanes->CreateLogic(PlayerUniqueId(2), AirplaneTestRig::kPlane, pilot, nullptr);
        _rig.PhysicsOf(_bot).Traveled = distance;
        return pilot;
    }
    void AddUser(float distance) {
        _user = _rig.AddPlane(1, true);
        _rig.PhysicsOf(_user).Traveled = distance;
    }

    // Declared first, so it is destroyed last, after the fixture's references to the planes are
    // released.
    Rig _rig;
    std::shared_ptr<SimpleAiBotConfig> _config = std::make_shared<SimpleAiBotConfig>();
    std::shared_ptr<IAirplaneLogic> _bot;
    std::shared_ptr<IAirplaneLogic> _user;
};

TEST_F(SimpleAiBotPilotTest, InputsFollowNoiseOverSimulatedTimeAndW3SetsTheAccelerationSpeed) {
    const auto pilot = MakeBot(0.0f, 5);
    // Repeats the pilot's draws in its order: yaw seed, yaw speed, acceleration seed. There is no
    // fourth draw, because W3 takes the place of an acceleration speed.
    Engine::Random::InitState(5);
    const double yawSeed = Engine::Random::Range(-100.0f, 100.0f);
    const double yawFactor = Engine::Random::Range(0.1f, 1.0f);
    const double accelSeed = Engine::Random::Range(-100.0f, 100.0f);

    for (int step = 1; step <= 3; ++step) {
        pilot->Update(kStep);
    }
    const double elapsed = pilot->TotalElapsedTime();
    EXPECT_NEAR(elapsed, 3 * kStep, 1e-6);
    const float w3 = pilot->CurrentWeights().W3Noise;
    EXPECT_FLOAT_EQ(pilot->GetYaw(),
                    Engine::Mathf::Lerp(
                        -1.0f, 1.0f,
                        Engine::Noise::PerlinNoise(static_cast<float>(yawSeed + yawFactor * elapsed), 0.0f)));
    // The acceleration range is 0 to 1, so the noise is compared directly, without a Lerp.
    EXPECT_FLOAT_EQ(pilot->GetAcceleration(),
                    Engine::Noise::PerlinNoise(static_cast<float>(accelSeed + elapsed * w3), 0.0f));
    EXPECT_EQ(pilot->DebugName(), "SimpleAiBotPilot 1");
    // The pilot serves as its own affector; the cast gives the address of its interface part,
    // which can differ from that of the whole object.
    EXPECT_EQ(pilot->MovementModifiersAffector().get(),
              static_cast<IMovementModifiersAffector*>(pilot.get()));
}

TEST_F(SimpleAiBotPilotTest, TheLeadOverTheUserSetsTheProximityWeight) {
    struct Case {
        float botDistance;
        float w1;
    };
    // User at 100; normaliser (-50, 50): leads up to 0 give 0, 25 gives 0.5, 50 and more give 1.
    const Case cases[] = {{60.0f, 0.0f},  {100.0f, 0.0f}, {112.5f, 0.25f},
                          {125.0f, 0.5f}, {150.0f, 1.0f}, {400.0f, 1.0f}};
    AddUser(100.0f);
    const auto pilot = MakeBot(0.0f);
    for (const auto& c : cases) {
        _rig.PhysicsOf(_bot).Traveled = c.botDistance;
        pilot->Update(kStep);
        EXPECT_FLOAT_EQ(pilot->CurrentWeights().W1Proximity, c.w1) << c.botDistance;
        // The offset is signed and not clamped: a bot at 60 gives -40 and one at 400 gives 300,
        // though W1 stops at 0 and 1.
        EXPECT_FLOAT_EQ(pilot->PlayerOffset(), c.botDistance - 100.0f);
        EXPECT_FLOAT_EQ(pilot->CurrentWeights().W2Finishing, 1.0f + c.botDistance / 1000.0f)
            << "progress weight";
    }
}

TEST_F(SimpleAiBotPilotTest, WeightsMoveAtMostTheirChangeRatePerStep) {
    _config->PlayerProximityWeightChangeRate = 0.5f;
    AddUser(0.0f);
    const auto pilot = MakeBot(50.0f);       // target W1 = 1, starting from 1
    _rig.PhysicsOf(_bot).Traveled = -50.0f;  // target W1 = 0
    pilot->Update(kStep);
    // A rate of 0.5 per second over 0.02 s allows 0.01 per step, so W1 goes 1, 0.99, 0.98 on its
    // way to 0.
    EXPECT_NEAR(pilot->CurrentWeights().W1Proximity, 0.99f, 1e-5f);
    pilot->Update(kStep);
    EXPECT_NEAR(pilot->CurrentWeights().W1Proximity, 0.98f, 1e-5f);
}

TEST_F(SimpleAiBotPilotTest, W3IsRedrawnOnTheFirstStepAfterTheDelay) {
    AddUser(0.0f);
    const auto pilot = MakeBot(0.0f);
    // The timer passes 2 s after 101 steps of 0.02 s (float sums land just above or below).
    int firstChange = 0;
    for (int step = 1; step <= 150 && firstChange == 0; ++step) {
        pilot->Update(kStep);
        // W3 starts at 1, so the first other value marks the redraw.
        if (pilot->CurrentWeights().W3Noise != 1.0f) {
            firstChange = step;
        }
    }
    ASSERT_GE(firstChange, 101);
    ASSERT_LE(firstChange, 102);
    const float drawn = pilot->CurrentWeights().W3Noise;
    EXPECT_GE(drawn, 0.5f);
    EXPECT_LE(drawn, 1.5f);
    // Another 100 steps add about 2 s, which is not yet past the delay, so the drawn value has to
    // hold.
    for (int step = 0; step < 100; ++step) {
        pilot->Update(kStep);
        ASSERT_FLOAT_EQ(pilot->CurrentWeights().W3Noise, drawn) << "the timer counts from 0 again";
    }
}

TEST_F(SimpleAiBotPilotTest, WithoutAUserPlaneTheTargetsAreOneAndTheTimerKeepsCounting) {
    _config->PlayerProximityWeightChangeRate = 0.5f;
    AddUser(0.0f);
    const auto pilot = MakeBot(-50.0f);
    pilot->Update(kStep);
    pilot->Update(kStep);
    // A lead of -50 has target 0, so two steps of 0.01 have brought W1 down to about 0.98.
    ASSERT_LT(pilot->CurrentWeights().W1Proximity, 1.0f);
    const float offset = pilot->PlayerOffset();

    _rig.Airplanes->DisposeLogic(_user);
    // 110 steps are 2.2 s: ample for W1 to climb back by 0.02, and enough to take the timer past
    // its 2 s delay.
    for (int step = 0; step < 110; ++step) {
        pilot->Update(kStep);
    }
    EXPECT_FLOAT_EQ(pilot->CurrentWeights().W1Proximity, 1.0f) << "W1 drifted back to 1";
    // The redraw itself waits for a user plane, even though the delay is over.
    EXPECT_FLOAT_EQ(pilot->CurrentWeights().W3Noise, 1.0f);
    EXPECT_FLOAT_EQ(pilot->PlayerOffset(), offset) << "the offset is left alone";

    AddUser(0.0f);
    pilot->Update(kStep);
    // One step with a user is enough, which shows that the time without one was counted.
    EXPECT_NE(pilot->CurrentWeights().W3Noise, 1.0f) << "the timer passed the delay meanwhile";
}

}  // namespace
