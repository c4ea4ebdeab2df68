#pragma once

#include "engine/Math/Vector3.h"

namespace App {

// Counts the player's crashes from the picture alone: the chase camera follows the player's
// plane all race long, stands still through the death pause after a crash, and moves on with
// the rebuilt plane. A stand of kStillTime or more followed by movement is a crash; the stand
// at the end of the race is never followed by more racing, so it is not one.
class CrashWatch {
public:
    // Seconds the camera must stand still to count.
    static constexpr float kStillTime = 0.25f;
    // Movement below this between two looks is standing still, world units.
    static constexpr float kStillDistance = 0.01f;

    // One look at the camera's place at a simulated time.
    void Look(const Engine::Vector3& cameraPosition, float now);
    int Crashes() const noexcept { return _crashes; }
    // A new race.
    void Reset() { *this = CrashWatch(); }

private:
    Engine::Vector3 _lastPosition;
    float _stillSince = -1.0f;
    bool _moved = false;
    int _crashes = 0;
};

}  // namespace App
