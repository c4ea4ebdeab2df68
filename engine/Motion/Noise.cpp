#include "engine/Motion/Noise.h"

#include <algorithm>

#include "engine/Motion/Noise2D.h"

namespace Engine {

float Noise::PerlinNoise(float x, float y) {
    // The raw lattice of one fixed seed: no offset, so integer points give exactly 0.5.
    static const Noise2D table(0x1D0C5EED);
    const float n = table.Evaluate(x, y);
    return std::clamp(0.5f + 0.5f * n, 0.0f, 1.0f);
}

}  // namespace Engine
