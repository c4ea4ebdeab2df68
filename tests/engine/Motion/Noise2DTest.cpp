/*
 * Checks a seeded two-dimensional noise whose constructor takes a seed, a frequency and an
 * amplitude. Sample is tested for its range, for repeatable values, for smoothness and for how
 * frequency scales its input. Evaluate is called with doubles to test the repeat of the lattice
 * far from the origin. Several tests walk around the unit circle.
 */
#include "engine/Motion/Noise2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Engine {
namespace {

// Collects 126 samples over one turn, so two generators can be compared by a whole series rather
// than by one value that might agree by chance.
std::vector<float> AroundTheUnitCircle(const Noise2D& noise) {
    std::vector<float> values;
    for (float t = 0.0f; t < 6.2832f; t += 0.05f) {
        values.push_back(noise.Sample(std::cos(t), std::sin(t)));
    }
    return values;
}

TEST(Noise2DTest, SamplesStayWithinTheAmplitudeAndUseIt) {
    // A negative amplitude is allowed, so the bounds below compare absolute values.
    for (float amplitude : {1.0f, 2.5f, -3.0f}) {
        const Noise2D noise(1234, 0.8f, amplitude);
        float largest = 0.0f;
        for (float x = -20.0f; x < 20.0f; x += 0.31f) {
            for (float y = -20.0f; y < 20.0f; y += 0.37f) {
                const float v = noise.Sample(x, y);
                ASSERT_LE(std::fabs(v), std::fabs(amplitude)) << x << ", " << y;
                largest = std::max(largest, std::fabs(v));
            }
        }
        // Guards against noise that stays in range just by being close to zero.
        EXPECT_GT(largest, 0.6f * std::fabs(amplitude)) << amplitude;
    }
    EXPECT_FLOAT_EQ(Noise2D(7, 5.0f, 0.0f).Sample(0.3f, 0.4f), 0.0f);
}

TEST(Noise2DTest, TheSeedAloneDecidesTheValues) {
    // Pinned values: the same seed must shake the camera the same way on every platform.
    const Noise2D pinned(42, 5.0f, 2.0f);
    EXPECT_NEAR(pinned.Sample(1.0f, 0.0f), 0.1399936f, 1e-5f);
    EXPECT_NEAR(pinned.Sample(0.0f, 1.0f), -0.4619271f, 1e-5f);
    EXPECT_EQ(AroundTheUnitCircle(Noise2D(99, 5.0f, 2.0f)), AroundTheUnitCircle(Noise2D(99, 5.0f, 2.0f)));
    EXPECT_NE(AroundTheUnitCircle(Noise2D(99, 5.0f, 2.0f)), AroundTheUnitCircle(Noise2D(100, 5.0f, 2.0f)));
    // Extreme seeds are as good as any.
    const int extremes[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max() - 1};
    EXPECT_NE(AroundTheUnitCircle(Noise2D(extremes[0], 5.0f, 2.0f)),
              AroundTheUnitCircle(Noise2D(extremes[1], 5.0f, 2.0f)));
}

TEST(Noise2DTest, FrequencyScalesTheCoordinates) {
    const Noise2D fast(5, 4.0f, 1.0f);
    const Noise2D slow(5, 1.0f, 1.0f);
    for (float x : {0.1f, 0.7f, -1.3f}) {
        // Both coordinates are scaled by the frequency, so y = 0.25 at frequency 4 matches y = 1
        // at frequency 1.
        EXPECT_NEAR(fast.Sample(x, 0.25f), slow.Sample(4.0f * x, 1.0f), 1e-5f);
    }
}

TEST(Noise2DTest, VariesSmoothlyAlongAPath) {
    const Noise2D noise(-77, 5.0f, 2.0f);
    float previous = noise.Sample(1.0f, 0.0f);
    for (float t = 0.0f; t < 6.2832f; t += 0.001f) {
        const float v = noise.Sample(std::cos(t), std::sin(t));
        // One step covers about 0.001 units, or 0.005 lattice cells at frequency 5, so a larger
        // change would be a jump.
        ASSERT_LT(std::fabs(v - previous), 0.05f) << t;
        previous = v;
    }
}

// The lattice repeats every 256 cells, for cells inside the int range and far beyond it
// (the wrap takes a shortcut inside it): the same fraction of a cell gives the same value.
TEST(Noise2DTest, TheLatticeRepeatsEvery256CellsNearAndFar) {
    const Noise2D noise(7, 1.0f, 1.0f);
    for (const double x : {-3.25, 2.75, 0.5}) {
        const float expected = noise.Evaluate(x, -1.5);
        // 256 * 8388607 is 2^31 - 256, still inside the int range, while 256 * 8388608 is 2^31,
        // just past it. Doubles hold these sums exactly, fraction included, so the results can be
        // compared for equality.
        for (const double turns : {-16777216.0, -1.0, 1.0, 8388607.0, 8388608.0, 33554432.0}) {
            EXPECT_EQ(noise.Evaluate(x + 256.0 * turns, -1.5), expected) << x << " + 256 * " << turns;
            EXPECT_EQ(noise.Evaluate(-1.5, x + 256.0 * turns), noise.Evaluate(-1.5, x))
                << x << " + 256 * " << turns;
        }
    }
}

TEST(Noise2DTest, NonFiniteCoordinatesSampleAsZero) {
    const Noise2D noise(3, 1.0f, 1.0f);
    EXPECT_EQ(noise.Sample(std::numeric_limits<float>::quiet_NaN(), 0.0f), 0.0f);
    EXPECT_EQ(noise.Sample(0.0f, std::numeric_limits<float>::infinity()), 0.0f);
}

}  // namespace
}  // namespace Engine
