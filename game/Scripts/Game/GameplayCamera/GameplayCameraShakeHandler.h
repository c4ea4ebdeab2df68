#pragma once

#include <cstdint>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Motion/Noise2D.h"

namespace KalvoraGames::Zelvane {

// A noise rotation for camera shake: three seeded 2-D noise sources (Euler x, y, z) sampled
// on the unit circle at the wall-clock time since construction, so the shake repeats every
// 2 pi seconds and runs on while the game is paused.
class GameplayCameraShakeHandler {
public:
    // Per axis: frequency, and amplitude in degrees. Seeds come from Engine::Random.
    GameplayCameraShakeHandler(const Engine::Vector3& frequency, const Engine::Vector3& angles);

    Engine::Quaternion GetShake() const;

private:
    Engine::Noise2D _noiseX;
    Engine::Noise2D _noiseY;
    Engine::Noise2D _noiseZ;
    // Wall-clock milliseconds.
    std::int64_t _creationTime = 0;
};

}  // namespace KalvoraGames::Zelvane
