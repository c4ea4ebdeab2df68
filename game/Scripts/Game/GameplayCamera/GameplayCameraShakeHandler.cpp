/*
 * Produces a smooth, repeating shake rotation by walking around a circle in three noise fields,
 * one for each Euler angle.
 */
#include "game/Scripts/Game/GameplayCamera/GameplayCameraShakeHandler.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/Core/WallClock.h"
#include "engine/Motion/Random.h"

namespace KalvoraGames::Zelvane {

namespace {

// Draws a new seed on each call, so axes with equal settings still move differently.
Engine::Noise2D MakeNoise(float frequency, float amplitude) {
    const int seed = Engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return Engine::Noise2D(seed, frequency, amplitude);
}

}  // namespace

// The members are built in declaration order, so the seeds are drawn x, then y, then z.
GameplayCameraShakeHandler::GameplayCameraShakeHandler(const Engine::Vector3& frequency,
                                                       const Engine::Vector3& angles)
    : _noiseX(MakeNoise(frequency.x, angles.x)),
      _noiseY(MakeNoise(frequency.y, angles.y)),
      _noiseZ(MakeNoise(frequency.z, angles.z)),
      _creationTime(Engine::WallClock::NowMilliseconds()) {}

Engine::Quaternion GameplayCameraShakeHandler::GetShake() const {
    const double elapsed =
        Engine::WallClock::SecondsBetween(_creationTime, Engine::WallClock::NowMilliseconds());
    // Wrapped as a double before narrowing, so a long session does not lose precision. After 7
    // seconds t is about 0.717, and the sample point is about (0.754, 0.657). The wrap causes no
    // jump, because 0 and 2 pi are the same point on the circle.
    const auto t = static_cast<float>(std::fmod(elapsed, 2.0 * std::numbers::pi));
    const float u = std::cos(t);
    const float w = std::sin(t);
    return Engine::Quaternion::Euler(_noiseX.Sample(u, w), _noiseY.Sample(u, w), _noiseZ.Sample(u, w));
}

}  // namespace KalvoraGames::Zelvane
