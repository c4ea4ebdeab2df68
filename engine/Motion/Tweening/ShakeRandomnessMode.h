#pragma once

#include <cstdint>

namespace Engine::Tweening {

// How a shake picks its directions: Full turns each new direction by a random angle of up
// to the shake's randomness away from the reverse of the previous one; Harmonic uses a
// quarter of that angle, so the shake swings back and forth more regularly.
enum class ShakeRandomnessMode : std::uint8_t {
    Full,
    Harmonic,
};

}  // namespace Engine::Tweening
