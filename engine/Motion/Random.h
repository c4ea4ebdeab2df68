#pragma once

#include <cstdint>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine {

// The engine's process-wide pseudo-random generator (xorshift128). Deterministic: the same
// seed gives the same draws, and before any InitState the generator starts from a fixed
// seed (0), so a run is reproducible unless it seeds otherwise. Not thread-safe: draw on
// the main thread.
class Random {
public:
    // The complete generator state, for saving and restoring a sequence.
    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    Random() = delete;

    static void InitState(int seed);
    static State state();
    // Restores a state from state(); an all-zero state (which would only ever draw 0) is
    // replaced by the state of seed 0.
    static void SetState(const State& state);

    // Uniform in min..maxExclusive - 1; min when maxExclusive <= min. The whole int range
    // (INT_MIN, INT_MAX) is allowed.
    static int Range(int min, int maxExclusive);
    // Uniform in min..maxInclusive, both ends included (also when min > maxInclusive).
    static float Range(float min, float maxInclusive);
    // Uniform in 0..1, both ends included.
    static float value();
    // A point inside (or on) the circle of radius 1, uniform over the area.
    static Vector2 insideUnitCircle();
    // A point on the sphere of radius 1, uniform over the surface.
    static Vector3 onUnitSphere();
    // A point inside (or on) the sphere of radius 1, uniform over the volume.
    static Vector3 insideUnitSphere();
    // A uniformly distributed rotation.
    static Quaternion rotation();

private:
    static std::uint32_t Next();
};

}  // namespace Engine
