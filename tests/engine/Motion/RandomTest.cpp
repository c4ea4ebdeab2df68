/*
 * Checks the process-wide random generator: seeding, saving and restoring its state, the bounds of
 * its ranges, and the shapes its geometric draws fall on. Since the state is shared, the fixture
 * saves it before each test and restores it afterwards. Within a test, each draw moves the state
 * on, so the order and number of draws matter.
 */
#include "engine/Motion/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace Engine {
namespace {

// Each test seeds or sets the process-wide generator itself and puts the previous state back.
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { _saved = Random::state(); }
    void TearDown() override { Random::SetState(_saved); }

    // Mixes whole numbers, float ranges and plain values, so a comparison covers all three kinds
    // of draw. Whole numbers up to 1000 convert to float exactly.
    static std::vector<float> Draws() {
        std::vector<float> draws;
        for (int i = 0; i < 50; ++i) {
            draws.push_back(static_cast<float>(Random::Range(-1000, 1000)));
            draws.push_back(Random::Range(-5.0f, 5.0f));
            draws.push_back(Random::value());
        }
        return draws;
    }

private:
    Random::State _saved;
};

TEST_F(RandomTest, SameSeedGivesTheSameSequence) {
    Random::InitState(42);
    const auto first = Draws();
    Random::InitState(42);
    EXPECT_EQ(Draws(), first);
    Random::InitState(43);
    EXPECT_NE(Draws(), first);
}

TEST_F(RandomTest, RestoredStateReplaysTheSequence) {
    Random::InitState(7);
    // One draw is thrown away so that the saved state lies inside the sequence, not at its seed.
    Random::value();
    const Random::State mark = Random::state();
    const auto expected = Draws();
    Random::SetState(mark);
    EXPECT_EQ(Random::state(), mark);
    EXPECT_EQ(Draws(), expected);
}

TEST_F(RandomTest, AllZeroStateIsReplacedSoDrawsStillVary) {
    Random::SetState(Random::State{});
    std::set<int> seen;
    for (int i = 0; i < 20; ++i) {
        seen.insert(Random::Range(0, 1000000));
    }
    // A stuck generator would leave a single value in the set.
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(RandomTest, IntegerRangeExcludesItsTop) {
    Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // 2000 draws over six values are enough to meet each of them, and the fixed seed makes the
    // outcome repeatable.
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2}));
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, 2^32 - 1, does not fit in an int.
        ASSERT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
    }
}

TEST_F(RandomTest, EmptyOrInvertedIntegerRangeGivesItsMinimum) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    // With the bounds reversed the result is the first argument, not the smaller one.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST_F(RandomTest, FloatRangeIncludesBothEnds) {
    Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        // Float arguments select the overload that includes its top, unlike the int one.
        const float v = Random::Range(-2.0f, 0.5f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 0.5f);
    }
    // States crafted so that the next 23 random bits are all zeros, then all ones: the
    // smallest and the largest draw land exactly on the ends.
    Random::SetState({0, 1, 0, 0});
    EXPECT_EQ(Random::value(), 0.0f);
    // The state is set again because the draw above moved it on. The 1 keeps it from being all
    // zeros, which SetState would replace.
    Random::SetState({0, 1, 0, 0});
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);
    Random::SetState({0, 1, 0, 0x7FFFF0});
    EXPECT_EQ(Random::value(), 1.0f);
    Random::SetState({0, 1, 0, 0x7FFFF0});
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
}

TEST_F(RandomTest, GeometricDrawsStayOnTheirShapes) {
    Random::InitState(9);
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-5f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-5f);
        const Quaternion q = Random::rotation();
        // The dot product of a quaternion with itself is its squared length, so 1 means a valid
        // rotation.
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace Engine
