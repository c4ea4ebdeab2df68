/*
 * Checks that the pilot's yaw and acceleration are Perlin noise sampled over wall-clock time and
 * mapped onto the configured ranges. The fixture replaces the clock with a millisecond counter and
 * seeds the shared random generator just before it builds a pilot, so a test can repeat the
 * pilot's draws and work out the expected inputs itself. Time moves when a test changes the
 * counter, not when the engine runs frames.
 */
#include "game/Scripts/Airplane/Bots/PerlinNoiseBotPilot.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Core/WallClock.h"
#include "engine/Math/Mathf.h"
#include "engine/Motion/Noise.h"
#include "engine/Motion/Random.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace KalvoraGames::Zelvane;

class PerlinNoiseBotPilotTest : public ::testing::Test {
protected:
    // Seeding has to come right before construction, because the constructor draws from the global
    // generator and a draw in between would shift its values.
    std::shared_ptr<PerlinNoiseBotPilot> Make(int seed) {
        Engine::Random::InitState(seed);
        return std::make_shared<PerlinNoiseBotPilot>(_config, 1);
    }

    Testing::TestEngine _engine;
    std::int64_t _now = 1'000'000;
    // The source reads _now through the captured fixture, so assigning _now moves the clock at
    // once.
    Engine::WallClock::ScopedSource _clock{[this] { return _now; }};
    std::shared_ptr<BotConfig> _config = [] {
        auto config = std::make_shared<BotConfig>();
        config->YawMinMax = {-0.5f, 0.8f};
        config->AccelerationMinMax = {0.2f, 0.9f};
        return config;
    }();
};

TEST_F(PerlinNoiseBotPilotTest, InputsFollowNoiseOverWallClockTimeWithSeededSeedsAndSpeeds) {
    const auto pilot = Make(7);
    // The same draws, in the pilot's order: yaw seed, acceleration seed, yaw speed, acceleration speed.
    Engine::Random::InitState(7);
    const double yawSeed = Engine::Random::Range(-100.0f, 100.0f);
    const double accelSeed = Engine::Random::Range(-100.0f, 100.0f);
    const double yawFactor = Engine::Random::Range(0.1f, 1.0f);
    const double accelFactor = Engine::Random::Range(0.1f, 1.0f);

    for (const std::int64_t elapsedMs : {0, 250, 1500, 9000}) {
        _now = 1'000'000 + elapsedMs;
        const double seconds = elapsedMs / 1000.0;
        // The sum stays in double until the cast: 1500 ms samples the noise at 1.5 * yawFactor +
        // yawSeed.
        const float yawNoise =
            Engine::Noise::PerlinNoise(static_cast<float>(seconds * yawFactor + yawSeed), 0.0f);
        const float accelNoise =
            Engine::Noise::PerlinNoise(static_cast<float>(seconds * accelFactor + accelSeed), 0.0f);
        EXPECT_FLOAT_EQ(pilot->GetYaw(), Engine::Mathf::Lerp(-0.5f, 0.8f, yawNoise)) << elapsedMs;
        EXPECT_FLOAT_EQ(pilot->GetAcceleration(), Engine::Mathf::Lerp(0.2f, 0.9f, accelNoise)) << elapsedMs;
    }
}

TEST_F(PerlinNoiseBotPilotTest, InputsDependOnlyOnTimeSinceCreationNotOnTheRace) {
    const auto early = Make(3);
    const float yawAtStart = early->GetYaw();
    _engine.RunFrames(30);
    EXPECT_FLOAT_EQ(early->GetYaw(), yawAtStart) << "frames without wall-clock time change nothing";

    _now += 5'000;
    // The twin is created at 1'005'000, so its elapsed time is 0 while the first pilot's is 5 s.
    const auto late = Make(3);
    EXPECT_FLOAT_EQ(late->GetYaw(), yawAtStart) << "a twin made later starts where the first one started";
    EXPECT_NE(early->GetYaw(), yawAtStart) << "wall-clock time moves the noise";
}

TEST_F(PerlinNoiseBotPilotTest, AZeroRangePinsTheInputAndANullConfigUsesTheDefaults) {
    // With both ends at 0 the interpolation gives 0 whatever the noise returns.
    _config->YawMinMax = {0.0f, 0.0f};
    const auto pinned = Make(1);
    for (int i = 0; i < 5; ++i) {
        _now += 777;
        EXPECT_FLOAT_EQ(pinned->GetYaw(), 0.0f);
    }

    Engine::Random::InitState(1);
    PerlinNoiseBotPilot unconfigured(nullptr, 4);
    EXPECT_EQ(unconfigured.BotConfig(), nullptr);
    EXPECT_EQ(unconfigured.DebugName(), "BotPilot 4");
    EXPECT_FALSE(unconfigured.IsUser());
    EXPECT_GE(unconfigured.GetYaw(), -1.0f);
    EXPECT_LE(unconfigured.GetYaw(), 1.0f);
    EXPECT_GE(unconfigured.GetAcceleration(), 0.0f);
    EXPECT_LE(unconfigured.GetAcceleration(), 1.0f);
}

}  // namespace
