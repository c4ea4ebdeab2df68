/*
 * Checks that an action reports only a position, so rotation and scale stay unset, and that its
 * share of Move runs from 0.5 * 10 = 5 up to 10 at most.
 */
#include "game/Scripts/AnimatedComponent/MoveAction.h"

#include <gtest/gtest.h>

namespace {

using namespace KalvoraGames::Zelvane;

TEST(MoveActionTest, TheDefaultCurveGivesAShareOfTheMoveAndNothingElse) {
    MoveAction action;
    action.Move = {0, 0, 10};
    const TransformData half = action.EvaluateTransformData(0.5f);
    ASSERT_TRUE(half.HasPosition());
    EXPECT_NEAR(half.Position().z, 5.0f, 1e-4f);
    EXPECT_FALSE(half.HasRotation());
    EXPECT_FALSE(half.HasScale());
    EXPECT_NEAR(action.EvaluateTransformData(3.0f).Position().z, 10.0f, 1e-4f)
        << "time is clamped to the end";
}

}  // namespace
