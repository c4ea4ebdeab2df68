/*
 * Checks a small holder of two successive values: setting the next one moves the current value
 * into the previous slot.
 */
#include "foundation/Utilities/Numbers/PreviousCurrent.h"

#include <gtest/gtest.h>

#include "engine/Math/Vector3.h"

namespace {

using KalvoraGames::Zelvane::Utilities::PreviousCurrent;

TEST(PreviousCurrentTest, StartsAtTheDefaultAndShiftsOnSetNext) {
    PreviousCurrent<float> speed;
    EXPECT_EQ(speed.Previous(), 0.0f);
    EXPECT_EQ(speed.Current(), 0.0f);

    // Reset fills both slots, so the first SetNext after it reports 2 as the previous value rather
    // than the default 0.
    speed.Reset(2);
    speed.SetNext(5);
    EXPECT_EQ(speed.Previous(), 2.0f);
    EXPECT_EQ(speed.Current(), 5.0f);
    speed.SetNext(7);
    EXPECT_EQ(speed.Previous(), 5.0f);
    EXPECT_EQ(speed.Current(), 7.0f);

    speed.SetNext(8);
    speed.Reset(3);
    EXPECT_EQ(speed.Previous(), 3.0f);
    EXPECT_EQ(speed.Current(), 3.0f);
}

TEST(PreviousCurrentTest, ACopyIsIndependentOfItsSource) {
    PreviousCurrent<Engine::Vector3> source(Engine::Vector3{1, 0, 0});
    PreviousCurrent<Engine::Vector3> copy(source);
    // Changes the source first and then the copy, so that sharing in either direction would show
    // up.
    source.SetNext({0, 1, 0});
    EXPECT_TRUE(copy.Current().Equals({1, 0, 0}));
    copy.SetNext({0, 0, 1});
    EXPECT_TRUE(source.Current().Equals({0, 1, 0}));
    EXPECT_TRUE(source.Previous().Equals({1, 0, 0}));
}

}  // namespace
