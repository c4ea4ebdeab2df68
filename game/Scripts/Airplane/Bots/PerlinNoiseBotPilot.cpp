/*
 * Steers a bot by sampling Perlin noise at a point that moves with wall-clock time. Yaw and
 * acceleration each have a random seed and speed, so they wander independently of each other. The
 * getters change no state, so a result depends on when they are called, not on how often.
 */
#include "game/Scripts/Airplane/Bots/PerlinNoiseBotPilot.h"

#include <utility>

#include "engine/Core/WallClock.h"
#include "engine/Math/Mathf.h"
#include "engine/Motion/Noise.h"
#include "engine/Motion/Random.h"

namespace KalvoraGames::Zelvane {

namespace {

// One-dimensional noise: the engine's Perlin noise along a fixed row.
float Noise1D(double input) {
    return Engine::Noise::PerlinNoise(static_cast<float>(input), 0.0f);
}

}  // namespace

PerlinNoiseBotPilot::PerlinNoiseBotPilot(std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> config,
                                         int id)
    : _config(std::move(config)),
      _creationTime(Engine::WallClock::NowMilliseconds()),
      _yawSeed(Engine::Random::Range(-100.0f, 100.0f)),
      _accelSeed(Engine::Random::Range(-100.0f, 100.0f)),
      _yawNoiseFactor(Engine::Random::Range(0.1f, 1.0f)),
      _accelNoiseFactor(Engine::Random::Range(0.1f, 1.0f)),
      _id(id),
      _movementModifiersAffector(std::make_shared<DefaultMovementModifiersAffector>()),
      _debugName("BotPilot " + std::to_string(id)) {}

const BotConfig& PerlinNoiseBotPilot::Ranges() const {
    // Static, so the returned reference stays valid after the call when no configuration was
    // given.
    static const KalvoraGames::Zelvane::BotConfig kDefaults;
    return _config != nullptr ? *_config : kDefaults;
}

double PerlinNoiseBotPilot::GetNoiseInput(double seed, double factor) const {
    const double elapsed =
        Engine::WallClock::SecondsBetween(_creationTime, Engine::WallClock::NowMilliseconds());
    // With factor 0.5 and seed 10, the sample point 4 seconds after creation is 12.
    return elapsed * factor + seed;
}

float PerlinNoiseBotPilot::GetYaw() {
    const auto& range = Ranges().YawMinMax;
    // The clamp keeps the yaw inside the range even if the noise leaves 0..1. With the range
    // -1..1, noise 0.75 gives 0.5.
    return Engine::Mathf::Lerp(range.x, range.y,
                               Engine::Mathf::Clamp01(Noise1D(GetNoiseInput(_yawSeed, _yawNoiseFactor))));
}

float PerlinNoiseBotPilot::GetAcceleration() {
    const auto& range = Ranges().AccelerationMinMax;
    return Engine::Mathf::Lerp(range.x, range.y,
                               Engine::Mathf::Clamp01(Noise1D(GetNoiseInput(_accelSeed, _accelNoiseFactor))));
}

}  // namespace KalvoraGames::Zelvane
