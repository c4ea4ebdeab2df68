#pragma once

#include <random>

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Utilities::Numbers {

// Draws from a standard pseudo-random generator. Without an explicit generator the shared
// one is used: created on first use with a seed from std::random_device, so draws differ from
// run to run (seed it, `RandomExtensions::Random().seed(n)`, for a repeatable sequence).
// Main thread only.
class RandomExtensions {
public:
    using Generator = std::mt19937;

    RandomExtensions() = delete;

    static Generator& Random();

    // A uniform double in [0, 1) with 53 random bits.
    static double NextDouble(Generator& random);
    // (max - min) * u + min with u in [0, 1): [min, max), or (max, min] when min > max.
    static double RangeDouble(Generator& random, double min, double max);
    // RangeDouble of the two floats, converted to float.
    static float RangeFloat(Generator& random, float min, float max);
    static float RangeFloat01(Generator& random) { return RangeFloat(random, 0.0f, 1.0f); }
    // x drawn first, then y (then z).
    static ::Engine::Vector2 RangeVector2(Generator& random, const ::Engine::Vector2& min,
                                          const ::Engine::Vector2& max);
    static ::Engine::Vector3 RangeVector3(Generator& random, const ::Engine::Vector3& min,
                                          const ::Engine::Vector3& max);
    // A uniform integer in [min, max); min when min == max; ::Engine::ArgumentException when
    // min > max.
    static int RangeInt(Generator& random, int min, int max);
};

}  // namespace Utilities::Numbers
