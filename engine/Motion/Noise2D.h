#pragma once

#include <array>
#include <cstdint>

namespace Engine {

// Seeded two-dimensional gradient (Perlin) noise with a frequency and an amplitude.
//
// Sample(x, y) = amplitude * n(frequency * x + ox, frequency * y + oy), where n is gradient
// noise in -1..1 (smooth, 0 on its integer lattice) and (ox, oy) is a fractional offset
// drawn from the seed, so different seeds do not share their zero points. The result lies
// in -|amplitude|..|amplitude|.
//
// Deterministic: the lattice's permutation and the offset come from the seed alone through
// a fixed generator of this class (no standard-library distribution), so one seed gives the
// same values on every platform and run. The noise repeats every 256 / frequency units.
// Non-finite coordinates sample as 0.
class Noise2D {
public:
    explicit Noise2D(int seed = 0, float frequency = 1.0f, float amplitude = 1.0f);

    float Sample(float x, float y) const;

    // The raw noise n in -1..1 at (x, y), without frequency, offset or amplitude.
    float Evaluate(double x, double y) const;

    int seed() const noexcept { return _seed; }
    float frequency() const noexcept { return _frequency; }
    void SetFrequency(float frequency) { _frequency = frequency; }
    float amplitude() const noexcept { return _amplitude; }
    void SetAmplitude(float amplitude) { _amplitude = amplitude; }

private:
    int _seed;
    float _frequency;
    float _amplitude;
    double _offsetX = 0.0;
    double _offsetY = 0.0;
    // 256 shuffled lattice hashes, repeated once so lookups need no wrap.
    std::array<std::uint8_t, 512> _permutation{};
};

}  // namespace Engine
