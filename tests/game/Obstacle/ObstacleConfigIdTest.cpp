/*
 * Pins the identity rules of ObstacleConfigId: blank text gives an invalid id, and equality is
 * case-sensitive and agrees with std::hash.
 */
#include "game/Scripts/Obstacle/ObstacleConfigId.h"

#include <gtest/gtest.h>

#include "tests/support/ConsoleCapture.h"

namespace {

using KalvoraGames::Zelvane::ObstacleConfigId;

TEST(ObstacleConfigIdTest, ABlankIdIsLoggedAndInvalidWithHashZero) {
    // The capture has to exist before the id is built, because the constructor itself logs the
    // assertion.
    Testing::ConsoleCapture console;
    const ObstacleConfigId blank("   ");
    EXPECT_TRUE(console.Contains(": ASSERTED: "));
    EXPECT_FALSE(blank.IsValid());
    EXPECT_EQ(blank.GetHashCode(), 0);
}

TEST(ObstacleConfigIdTest, IdsOfTheSameTextAreEqualAndHashAlike) {
    const ObstacleConfigId a("rock");
    const ObstacleConfigId b("rock");
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<ObstacleConfigId>{}(a), std::hash<ObstacleConfigId>{}(b));
    EXPECT_NE(a, ObstacleConfigId("Rock")) << "ordinal comparison";
    EXPECT_NE(a, ObstacleConfigId::Invalid);
}

}  // namespace
