/*
 * Draws uniform numbers and vectors from a generator given by the caller; Random supplies a shared
 * one. Float draws scale a 53-bit double to the interval and narrow it last, while integers use a
 * standard distribution. Draws advance the generator, so in a seeded run adding or reordering
 * calls changes the values that follow.
 */
#include "foundation/Utilities/Numbers/RandomExtensions.h"

#include <cstdint>

#include "engine/Core/Exception.h"

namespace Utilities::Numbers {

RandomExtensions::Generator& RandomExtensions::Random() {
    static Generator generator{std::random_device{}()};
    return generator;
}

double RandomExtensions::NextDouble(Generator& random) {
    // 27 + 26 bits over 2^53: never 1, unlike a rounded canonical draw.
    std::uint64_t high = random() >> 5;
    std::uint64_t low = random() >> 6;
    // 67108864 is 2^26, which moves the 27 high bits above the 26 low ones. The sum stays below
    // 2^53, so double holds it exactly.
    return static_cast<double>(high * 67108864u + low) / 9007199254740992.0;
}

double RandomExtensions::RangeDouble(Generator& random, double min, double max) {
    return (max - min) * NextDouble(random) + min;
}

float RandomExtensions::RangeFloat(Generator& random, float min, float max) {
    // Computing in double leaves one rounding at the end, which can lift a value just below max to
    // max itself.
    return static_cast<float>(RangeDouble(random, static_cast<double>(min), static_cast<double>(max)));
}

::Engine::Vector2 RandomExtensions::RangeVector2(Generator& random, const ::Engine::Vector2& min,
                                                 const ::Engine::Vector2& max) {
    float x = RangeFloat(random, min.x, max.x);
    float y = RangeFloat(random, min.y, max.y);
    return {x, y};
}

::Engine::Vector3 RandomExtensions::RangeVector3(Generator& random, const ::Engine::Vector3& min,
                                                 const ::Engine::Vector3& max) {
    float x = RangeFloat(random, min.x, max.x);
    float y = RangeFloat(random, min.y, max.y);
    float z = RangeFloat(random, min.z, max.z);
    return {x, y, z};
}

int RandomExtensions::RangeInt(Generator& random, int min, int max) {
    if (min > max) {
        throw ::Engine::ArgumentException("RangeInt: min (" + std::to_string(min) +
                                          ") is greater than max (" + std::to_string(max) + ").");
    }
    // Returns without a draw, leaving the generator untouched, and keeps the upper bound below
    // from falling under min.
    if (min == max) {
        return min;
    }
    // The distribution includes both ends, hence the - 1: min 0 and max 3 yield 0, 1 or 2.
    std::uniform_int_distribution<std::int64_t> draw(min, static_cast<std::int64_t>(max) - 1);
    return static_cast<int>(draw(random));
}

}  // namespace Utilities::Numbers
