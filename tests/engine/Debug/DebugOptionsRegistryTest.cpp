/*
 * Checks the static registry of debug options: categories, ordering, clamped edits and the split
 * between values and actions. AddOptions returns a handle that removes its whole batch, while
 * reads and edits find an option by category and name. The options hold lambdas over a test's
 * locals, so the fixture clears the registry after each test.
 */
#include "engine/Debug/DebugOptionsRegistry.h"

#include <gtest/gtest.h>

namespace {

using Engine::DebugOption;
using Engine::DebugOptionsRegistry;

class DebugOptionsRegistryTest : public ::testing::Test {
protected:
    void TearDown() override { DebugOptionsRegistry::Clear(); }
};

TEST_F(DebugOptionsRegistryTest, ListsCategoriesInOrderAndEntriesBySortPriority) {
    float speed = 1.0f;
    auto later = DebugOption::Number(
        "Tuning", "Speed", [&] { return speed; }, [&](float v) { speed = v; });
    // Lower priorities come first. Shown and Extra keep the default and stay in the order they
    // were added, even across batches, while Speed with 5 moves to the end.
    later.sortPriority = 5;
    const auto first = DebugOptionsRegistry::AddOptions(
        "A", {later, DebugOption::ReadOut("Tuning", "Shown", [] { return 3.0f; }),
              DebugOption::Action("Tools", "Go", [] {})});
    DebugOptionsRegistry::AddOptions("B", {DebugOption::ReadOut("Tuning", "Extra", [] { return 4.0f; })});

    EXPECT_EQ(DebugOptionsRegistry::Categories(), (std::vector<std::string>{"Tuning", "Tools"}));
    const auto tuning = DebugOptionsRegistry::OptionsIn("Tuning");
    ASSERT_EQ(tuning.size(), 3u);
    EXPECT_EQ(tuning[0]->name, "Shown");
    EXPECT_EQ(tuning[1]->name, "Extra");
    EXPECT_EQ(tuning[2]->name, "Speed");

    DebugOptionsRegistry::RemoveOptions(first);
    // Tools had its single option in the removed batch, so the category disappears with it; Tuning
    // survives through Extra.
    EXPECT_EQ(DebugOptionsRegistry::Categories(), (std::vector<std::string>{"Tuning"}));
    EXPECT_EQ(DebugOptionsRegistry::Find("Tuning", "Speed"), nullptr);
}

TEST_F(DebugOptionsRegistryTest, EditsNumbersWithinTheirRangeAndPressesOnlyActions) {
    float value = 0.0f;
    int presses = 0;
    auto number = DebugOption::Number(
        "Tuning", "Value", [&] { return value; }, [&](float v) { value = v; });
    number.minimum = 0.0f;
    number.maximum = 10.0f;
    DebugOptionsRegistry::AddOptions("A", {number, DebugOption::ReadOut("Tuning", "Out", [] { return 2.0f; }),
                                           DebugOption::Action("Tools", "Press", [&] { ++presses; })});

    // An out-of-range value is clamped and still counts as success: 25 is stored as 10, and -3
    // below as 0.
    EXPECT_TRUE(DebugOptionsRegistry::SetValue("Tuning", "Value", 25.0f));
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_TRUE(DebugOptionsRegistry::SetValue("Tuning", "Value", -3.0f));
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(DebugOptionsRegistry::SetValue("Tuning", "Out", 1.0f));
    EXPECT_FALSE(DebugOptionsRegistry::SetValue("Tuning", "Missing", 1.0f));
    EXPECT_EQ(DebugOptionsRegistry::GetValue("Tuning", "Out"), 2.0f);
    EXPECT_FALSE(DebugOptionsRegistry::GetValue("Tools", "Press").has_value());

    EXPECT_TRUE(DebugOptionsRegistry::Invoke("Tools", "Press"));
    EXPECT_FALSE(DebugOptionsRegistry::Invoke("Tuning", "Value"));
    EXPECT_EQ(presses, 1);
}

}  // namespace
