/*
 * Checks the fixed, unseeded PerlinNoise function, whose results lie between 0 and 1 and centre on
 * one half. Grid and line walks test the range and the smoothness, pinned values and shifted
 * coordinates test that the function and its period stay the same, and the last test feeds it
 * extreme arguments.
 */
#include "engine/Motion/Noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

TEST(NoiseTest, StaysWithinZeroToOneAndIsOneHalfOnTheIntegerLattice) {
    float low = 1.0f;
    float high = 0.0f;
    for (float x = -40.0f; x < 40.0f; x += 0.173f) {
        for (float y = -3.0f; y < 3.0f; y += 0.21f) {
            const float v = Noise::PerlinNoise(x, y);
            ASSERT_GE(v, 0.0f) << x << ", " << y;
            ASSERT_LE(v, 1.0f) << x << ", " << y;
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    EXPECT_LT(low, 0.2f);  // the range is used, not a narrow band around one half
    EXPECT_GT(high, 0.8f);
    // Perlin noise is zero at whole coordinates, which becomes 0.5 once mapped to 0 to 1. Negative
    // coordinates are included.
    for (int i = -5; i <= 5; ++i) {
        EXPECT_FLOAT_EQ(Noise::PerlinNoise(static_cast<float>(i), static_cast<float>(2 * i)), 0.5f);
    }
}

TEST(NoiseTest, UsedAsOneDimensionalNoiseItIsSmoothAndWanders) {
    float low = 1.0f;
    float high = 0.0f;
    float previous = Noise::PerlinNoise(-100.0f, 0.0f);
    for (float t = -100.0f; t <= 100.0f; t += 0.01f) {
        // With y held at 0 the function serves as noise over t alone, and a step of 0.01 may
        // change it by less than 0.03.
        const float v = Noise::PerlinNoise(t, 0.0f);
        ASSERT_LT(std::fabs(v - previous), 0.03f) << "jump at " << t;
        previous = v;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GT(high - low, 0.4f);
}

TEST(NoiseTest, IsOneFixedFunctionRepeatingEvery256Units) {
    // Pinned values: a bot's flight on a fixed seed depends on this exact table.
    EXPECT_NEAR(Noise::PerlinNoise(0.5f, 0.5f), 0.375f, 1e-6f);
    EXPECT_NEAR(Noise::PerlinNoise(12.3f, 0.0f), 0.6826161f, 1e-6f);
    EXPECT_NEAR(Noise::PerlinNoise(-7.9f, 3.3f), 0.4866011f, 1e-6f);
    EXPECT_NEAR(Noise::PerlinNoise(256.5f, 0.5f), Noise::PerlinNoise(0.5f, 0.5f), 1e-5f);
    // The shift of 512 is two periods and makes y negative, -504.25.
    EXPECT_NEAR(Noise::PerlinNoise(-3.25f, 7.75f - 512.0f), Noise::PerlinNoise(-3.25f, 7.75f), 1e-5f);
}

TEST(NoiseTest, ExtremeArgumentsGiveUsableValues) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FLOAT_EQ(Noise::PerlinNoise(nan, 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(Noise::PerlinNoise(inf, 0.0f), 0.5f);
    // The last two values are far outside the int range, so the lattice cell can't be found by a
    // plain cast to int.
    for (float x : {1e9f, -1e9f, 3.4e38f, -3.4e38f}) {
        const float v = Noise::PerlinNoise(x, 0.3f);
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
}

}  // namespace
}  // namespace Engine
