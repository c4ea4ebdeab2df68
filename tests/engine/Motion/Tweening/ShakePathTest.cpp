/*
 * Generates shake paths from the seeded random source and checks their offsets. A path is a list
 * of offset points computed on construction; Evaluate then blends between them for a time from 0
 * to 1, starting and ending at zero. Since the random state is shared, each test seeds it before
 * building its path.
 */
#include "engine/Motion/Tweening/ShakePath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Motion/Random.h"

namespace Engine::Tweening {
namespace {

TEST(ShakePathTest, StepsFollowVibratoAndEndAtZero) {
    Random::InitState(3);
    ShakePath path(2.0f, {1.0f, 2.0f, 3.0f}, 10, 90.0f, false, ShakeRandomnessMode::Full, false);
    // 10 steps per second over 2 s make 20 points. One step is therefore 1 / 20 = 0.05 of the
    // path, and 0.025 below lies in the middle of the first.
    ASSERT_EQ(path.points().size(), 20u);
    EXPECT_TRUE(path.points().back().Equals(Vector3::zero()));
    EXPECT_TRUE(path.Evaluate(0.0f).Equals(Vector3::zero()));
    EXPECT_TRUE(path.Evaluate(1.0f).Equals(Vector3::zero()));
    for (const auto& p : path.points()) {
        EXPECT_LE(std::abs(p.x), 1.0f + 1e-5f);
        EXPECT_LE(std::abs(p.y), 2.0f + 1e-5f);
        EXPECT_LE(std::abs(p.z), 3.0f + 1e-5f);
    }
    // Half way through the first step: half of the first offset.
    const auto half = path.Evaluate(0.025f);
    EXPECT_NEAR(half.x, path.points()[0].x * 0.5f, 1e-5f);
}

TEST(ShakePathTest, SameSeedSameShake) {
    Random::InitState(11);
    ShakePath a(1.0f, {1.0f, 1.0f, 1.0f}, 10, 90.0f, true, ShakeRandomnessMode::Harmonic, false);
    // Building the first path used up random numbers, so the state must be reset for the second to
    // draw the same ones.
    Random::InitState(11);
    ShakePath b(1.0f, {1.0f, 1.0f, 1.0f}, 10, 90.0f, true, ShakeRandomnessMode::Harmonic, false);
    ASSERT_EQ(a.points().size(), b.points().size());
    for (std::size_t i = 0; i < a.points().size(); ++i) {
        EXPECT_TRUE(a.points()[i].Equals(b.points()[i]));
    }
}

TEST(ShakePathTest, FadeOutShrinksAndPlanarStaysFlat) {
    Random::InitState(5);
    ShakePath fading(1.0f, {1.0f, 1.0f, 1.0f}, 10, 180.0f, true, ShakeRandomnessMode::Full, true);
    const auto& points = fading.points();
    EXPECT_NEAR(points[0].magnitude(), 1.0f, 1e-4f);
    // The fade is linear over the point index. With 10 points it runs from 1 at index 0 to 0 at
    // index 9, so index 5 keeps 1 - 5/9 of the strength.
    EXPECT_NEAR(points[5].magnitude(), 1.0f - 5.0f / 9.0f, 1e-4f);
    for (const auto& p : points) {
        EXPECT_EQ(p.z, 0.0f);
    }
    ShakePath tiny(0.0f, {1.0f, 1.0f, 1.0f}, 0, 90.0f, false, ShakeRandomnessMode::Full, false);
    EXPECT_EQ(tiny.points().size(), 2u) << "a shake has at least one step out and one back";
}

}  // namespace
}  // namespace Engine::Tweening
