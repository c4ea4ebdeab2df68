/*
 * Turns one shared four-word state into numbers, points and rotations. Next advances the state and
 * yields raw bits, value scales them to a float, and the shape functions reshape such floats so
 * results spread evenly. The callers share one sequence, so adding or removing a draw shifts what
 * later ones get.
 */
#include "engine/Motion/Random.h"

#include <cmath>

#include "engine/Math/Mathf.h"

namespace Engine {

namespace {

constexpr std::uint32_t kSeedMultiplier = 1812433253u;

Random::State StateOfSeed(int seed) {
    Random::State state;
    state.s0 = static_cast<std::uint32_t>(seed);
    // The + 1 keeps seed 0 from giving an all-zero state: s0 is 0 there, but s1 is 1.
    state.s1 = state.s0 * kSeedMultiplier + 1u;
    state.s2 = state.s1 * kSeedMultiplier + 1u;
    state.s3 = state.s2 * kSeedMultiplier + 1u;
    return state;
}

// The process-wide generator.
Random::State& Current() {
    static Random::State state = StateOfSeed(0);
    return state;
}

}  // namespace

void Random::InitState(int seed) {
    Current() = StateOfSeed(seed);
}

Random::State Random::state() {
    return Current();
}

void Random::SetState(const State& state) {
    Current() = state == State{} ? StateOfSeed(0) : state;
}

std::uint32_t Random::Next() {
    State& s = Current();
    std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

int Random::Range(int min, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= min) {
        return min;
    }
    // Widened before subtracting because the span can exceed an int. Range(-2, 3) has span 5, so
    // remainders 0..4 map to -2..2.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // 64 random bits keep the modulo bias negligible even for the full int range.
    const std::uint64_t bits = (static_cast<std::uint64_t>(Next()) << 32) | Next();
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(bits % span));
}

float Random::Range(float min, float maxInclusive) {
    const float t = value();
    // Weighted form, so that t == 0 and t == 1 give the ends exactly.
    return min * (1.0f - t) + maxInclusive * t;
}

float Random::value() {
    constexpr std::uint32_t kMask = 0x7FFFFFu;
    return static_cast<float>(Next() & kMask) / static_cast<float>(kMask);
}

Vector2 Random::insideUnitCircle() {
    const float angle = value() * 2.0f * Mathf::PI;
    // Area grows with the radius squared: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    const float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::onUnitSphere() {
    // Slices of equal height hold equal sphere surface, so z can be uniform; z = 0.6 gives ring
    // 0.8.
    const float z = Range(-1.0f, 1.0f);
    const float angle = value() * 2.0f * Mathf::PI;
    const float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {std::cos(angle) * ring, std::sin(angle) * ring, z};
}

Vector3 Random::insideUnitSphere() {
    return onUnitSphere() * std::cbrt(value());
}

Quaternion Random::rotation() {
    // Uniform over rotations from three uniform draws.
    const float u1 = value();
    const float u2 = value() * 2.0f * Mathf::PI;
    const float u3 = value() * 2.0f * Mathf::PI;
    // The squares of a and b sum to 1, so Normalize only removes rounding error.
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

}  // namespace Engine
