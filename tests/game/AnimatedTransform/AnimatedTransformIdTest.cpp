#include "game/Scripts/AnimatedTransform/AnimatedTransformId.h"

#include <gtest/gtest.h>

namespace {

using namespace KalvoraGames::Zelvane;

TEST(AnimatedTransformIdTest, EmptyIsValidAndInvalidIsNot) {
    EXPECT_TRUE(AnimatedTransformId::Empty.IsValid());
    EXPECT_EQ(AnimatedTransformId::Empty.ToString(), "<none>");
    EXPECT_FALSE(AnimatedTransformId::Invalid.IsValid());
    EXPECT_EQ(AnimatedTransformId::Invalid.GetHashCode(), 0);
}

}  // namespace
