/*
 * Checks the airplane id types: validity, equality, hashing and printing. An id pairs a view half
 * with a physics half, and both have to be valid for the pair to be valid. Absent, empty and blank
 * halves are all invalid, yet they remain distinct values.
 */
#include "game/Scripts/Airplane/Ids/AirplaneConfigId.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "game/Scripts/Airplane/Ids/PlayerUniqueId.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using namespace KalvoraGames::Zelvane;

TEST(AirplaneConfigIdTest, InvalidIsTheDefaultIdAndPrintsWithoutIds) {
    EXPECT_EQ(AirplaneConfigId::Invalid, AirplaneConfigId());
    EXPECT_FALSE(AirplaneConfigId::Invalid.IsValid());
    EXPECT_EQ(AirplaneConfigId::Invalid.GetHashCode(), 0);
    // Both halves print as nothing, which leaves two spaces in the middle and one at the end.
    EXPECT_EQ(AirplaneConfigId::Invalid.ToString(), "view  phys ");
}

TEST(AirplaneConfigIdTest, BlankIdsAssertButAreKeptAndDifferFromAbsentOnes) {
    // Has to exist before the ids are built, because their constructors report the blank text.
    Testing::ConsoleCapture console;
    const AirplaneViewConfigId empty("");
    const AirplanePhysConfigId spaces("  \t");
    EXPECT_EQ(console.Count(Engine::LogType::Error), 2u);
    EXPECT_TRUE(console.Contains(": ASSERTED: "));

    EXPECT_NE(empty, AirplaneViewConfigId::Invalid) << "an empty id is not an absent one";
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FALSE(spaces.IsValid());
    // Shares hash 0 with the absent id although the two are unequal, so a hash match alone does
    // not mean equality.
    EXPECT_EQ(empty.GetHashCode(), 0);
    EXPECT_EQ(spaces.GetHashCode(), 0);
    // The whitespace is kept as given, not trimmed.
    EXPECT_EQ(spaces.ToString(), "  \t");
}

TEST(AirplaneConfigIdTest, PairsCompareAndHashByBothHalves) {
    const AirplaneConfigId a(AirplaneViewConfigId("view_a"), AirplanePhysConfigId("phys_a"));
    const AirplaneConfigId same(AirplaneViewConfigId("view_a"), AirplanePhysConfigId("phys_a"));
    const AirplaneConfigId otherPhys(AirplaneViewConfigId("view_a"), AirplanePhysConfigId("phys_b"));
    EXPECT_TRUE(a.IsValid());
    EXPECT_EQ(a, same);
    EXPECT_NE(a, otherPhys);
    EXPECT_NE(AirplaneViewConfigId("View_A"), AirplaneViewConfigId("view_a")) << "ordinal comparison";
    EXPECT_EQ(a.GetHashCode(), same.GetHashCode());
    EXPECT_EQ(a.ToString(), "view view_a phys phys_a");
    // One absent half is enough to make the pair invalid.
    EXPECT_FALSE(AirplaneConfigId(AirplaneViewConfigId("v"), AirplanePhysConfigId()).IsValid());

    const std::unordered_set<AirplaneConfigId> set{a, same, otherPhys};
    // The two equal pairs collapse into one entry, which needs the hash and the comparison to
    // agree.
    EXPECT_EQ(set.size(), 2u);
}

TEST(AirplaneConfigIdTest, PlayerUniqueIdPrintsItsNumber) {
    EXPECT_EQ(PlayerUniqueId(7).ToString(), "7");
    EXPECT_EQ(PlayerUniqueId(-3).ToString(), "-3");
    EXPECT_EQ(PlayerUniqueId(4), PlayerUniqueId(4));
    EXPECT_EQ(PlayerUniqueId(4).GetHashCode(), 4);
}

}  // namespace
