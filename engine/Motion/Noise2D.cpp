#include "engine/Motion/Noise2D.h"

#include <cmath>
#include <numeric>

namespace Engine {
namespace {

// splitmix64: a small fixed generator, so the tables do not depend on the standard
// library's engines or distributions.
std::uint64_t NextRandom(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Fade(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

// Eight gradients: the axes (length 1) and the diagonals (length sqrt 2). With them the
// noise reaches at most 1 in magnitude (at a cell centre, all diagonals pointing in).
double Gradient(std::uint8_t hash, double dx, double dy) {
    switch (hash & 7) {
        case 0:
            return dx + dy;
        case 1:
            return -dx + dy;
        case 2:
            return dx - dy;
        case 3:
            return -dx - dy;
        case 4:
            return dx;
        case 5:
            return -dx;
        case 6:
            return dy;
        default:
            return -dy;
    }
}

// The lattice cell of a coordinate (a whole number), wrapped to 0..255 without integer
// overflow. Within int range the low byte of the two's complement is that wrap already.
int LatticeIndex(double cell) {
    if (std::abs(cell) < 2147483648.0) {
        return static_cast<int>(cell) & 255;
    }
    return static_cast<int>(cell - 256.0 * std::floor(cell / 256.0)) & 255;
}

}  // namespace

Noise2D::Noise2D(int seed, float frequency, float amplitude)
    : _seed(seed), _frequency(frequency), _amplitude(amplitude) {
    std::uint64_t state = static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) ^ 0x5A17C0DEull;
    std::array<std::uint8_t, 256> table{};
    std::iota(table.begin(), table.end(), std::uint8_t{0});
    for (int i = 255; i > 0; --i) {
        const auto j = static_cast<int>(NextRandom(state) % static_cast<std::uint64_t>(i + 1));
        std::swap(table[static_cast<std::size_t>(i)], table[static_cast<std::size_t>(j)]);
    }
    for (std::size_t i = 0; i < 512; ++i) {
        _permutation[i] = table[i & 255];
    }
    constexpr double kUnit = 1.0 / 18446744073709551616.0;  // 2^-64
    _offsetX = static_cast<double>(NextRandom(state)) * kUnit;
    _offsetY = static_cast<double>(NextRandom(state)) * kUnit;
}

float Noise2D::Sample(float x, float y) const {
    const double sx = static_cast<double>(_frequency) * x + _offsetX;
    const double sy = static_cast<double>(_frequency) * y + _offsetY;
    return _amplitude * Evaluate(sx, sy);
}

float Noise2D::Evaluate(double x, double y) const {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return 0.0f;
    }
    const double cellX = std::floor(x);
    const double cellY = std::floor(y);
    const double fx = x - cellX;
    const double fy = y - cellY;
    const int ix = LatticeIndex(cellX);
    const int iy = LatticeIndex(cellY);
    const auto& p = _permutation;
    const std::uint8_t aa = p[static_cast<std::size_t>(p[static_cast<std::size_t>(ix)] + iy)];
    const std::uint8_t ab = p[static_cast<std::size_t>(p[static_cast<std::size_t>(ix)] + iy + 1)];
    const std::uint8_t ba = p[static_cast<std::size_t>(p[static_cast<std::size_t>(ix + 1)] + iy)];
    const std::uint8_t bb = p[static_cast<std::size_t>(p[static_cast<std::size_t>(ix + 1)] + iy + 1)];
    const double u = Fade(fx);
    const double v = Fade(fy);
    const double bottom = Lerp(Gradient(aa, fx, fy), Gradient(ba, fx - 1.0, fy), u);
    const double top = Lerp(Gradient(ab, fx, fy - 1.0), Gradient(bb, fx - 1.0, fy - 1.0), u);
    const double n = Lerp(bottom, top, v);
    // n is finite here: comparisons clamp it as fmin and fmax would.
    return static_cast<float>(n < -1.0 ? -1.0 : (n > 1.0 ? 1.0 : n));
}

}  // namespace Engine
