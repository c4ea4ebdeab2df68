/*
 * Checks the static airplane and clamp lookups against a few rows that the fixture loads for each
 * test. An airplane row is found by its pair of typed view and physics ids, while its own name
 * plays no part, which a warning shown only in the editor points out. The console capture lets the
 * tests count such messages. The editor flag is static, so the fixture switches it off after each
 * test to keep it from leaking into the next one.
 */
#include "game/Scripts/Airplane/Ids/AirplaneConfigs.h"

#include <gtest/gtest.h>

#include "engine/Loop/Application.h"
#include "game/Scripts/Airplane/Ids/MovementModifiersClampConfigs.h"
#include "tests/game/Config/ConfigTestDatabase.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using namespace KalvoraGames::Zelvane;
using nlohmann::json;

// The rows hold duplicates on purpose: the second phys_a has MaxSpeed 99, so a lookup that took
// the last match would not give 80, and the first two AirplaneConfig rows share one id pair under
// different names.
const std::map<std::string, std::vector<json>> kRows = {
    {"AirplaneViewConfig", {{{"name", "view_a"}}, {{"name", "view_b"}}}},
    {"AirplanePhysConfig", {{{"name", "phys_a"}, {"MaxSpeed", 80}}, {{"name", "phys_a"}, {"MaxSpeed", 99}}}},
    {"AirplaneConfig",
     {{{"name", "first"}, {"ViewConfigId", "view_a"}, {"PhysConfigId", "phys_a"}},
      {{"name", "view_a"}, {"ViewConfigId", "view_a"}, {"PhysConfigId", "phys_a"}},
      {{"name", ""}, {"ViewConfigId", "view_b"}, {"PhysConfigId", "phys_a"}}}},
    {"MovementModifiersClampConfig", {{{"name", "clamp_1"}}, {{"name", "clamp_2"}}}},
};

class AirplaneConfigsTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Application::SetIsEditor(false); }
    // Declared before the database, so it is constructed first and destroyed last.
    Testing::ConsoleCapture _console;
    ConfigTestDatabase::Scope _database{kRows};
};

TEST_F(AirplaneConfigsTest, FindsRowsOfIdsAndTheFirstOfDuplicates) {
    const AirplaneConfigId pair(AirplaneViewConfigId("view_a"), AirplanePhysConfigId("phys_a"));
    ASSERT_NE(AirplaneConfigs::GetAirplaneId(pair), nullptr);
    EXPECT_EQ(AirplaneConfigs::GetAirplaneId(pair)->name(), "first");
    EXPECT_FALSE(AirplaneConfigs::ContainsAirplaneId(AirplaneConfigId::Invalid));
    // Both names exist, but each in the other table, so this pair must match no row.
    EXPECT_FALSE(AirplaneConfigs::ContainsAirplaneId(
        AirplaneConfigId(AirplaneViewConfigId("phys_a"), AirplanePhysConfigId("view_a"))));

    EXPECT_FLOAT_EQ(AirplaneConfigs::GetAirplanePhysIds(AirplanePhysConfigId("phys_a"))->MaxSpeed(), 80.0f);
    EXPECT_EQ(AirplaneConfigs::GetAirplaneViewId(AirplaneViewConfigId("view_b"))->Index(), 1);
    EXPECT_FALSE(AirplaneConfigs::ContainsAirplaneViewId(AirplaneViewConfigId("view_c")));
    EXPECT_FALSE(AirplaneConfigs::ContainsAirplanePhysId(AirplanePhysConfigId::Invalid));

    EXPECT_EQ(
        AirplaneConfigs::GetAirplaneViewIds(),
        (std::vector<AirplaneViewConfigId>{AirplaneViewConfigId("view_a"), AirplaneViewConfigId("view_b")}));
    // Listing keeps duplicates: two rows named phys_a give two ids, though a lookup reaches only
    // the first.
    EXPECT_EQ(AirplaneConfigs::GetAirplanePhysIds().size(), 2u);
}

TEST_F(AirplaneConfigsTest, ListsEveryPairAndWarnsAboutMisleadingNamesOnlyInTheEditor) {
    const auto ids = AirplaneConfigs::GetAirplaneIds();
    ASSERT_EQ(ids.size(), 3u);
    // Rows 0 and 1 differ in name alone, so their ids compare equal.
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_EQ(ids[2].ViewId, AirplaneViewConfigId("view_b"));
    EXPECT_EQ(_console.Count(Engine::LogType::Warning), 0u);

    Engine::Application::SetIsEditor(true);
    AirplaneConfigs::GetAirplaneIds();
    // The count runs over the whole test. It was 0 before the flag was set, so this one warning
    // comes from the second listing.
    ASSERT_EQ(_console.Count(Engine::LogType::Warning), 1u) << "only the row named like neither id warns";
    EXPECT_TRUE(_console.Contains(Engine::LogType::Warning,
                                  "AirplaneConfig  name:first  phys:phys_a  view:view_a - don't try to rely "
                                  "on \"name\", it is ignored!  "
                                  "only phys & view matters"));
}

TEST_F(AirplaneConfigsTest, TheClampLookupReturnsTheFirstRowOrLogsWhenThereIsNone) {
    ASSERT_NE(MovementModifiersClampConfigs::GetConfig(), nullptr);
    EXPECT_EQ(MovementModifiersClampConfigs::GetConfig()->name(), "clamp_1");

    // This inner scope hides the fixture's rows until the test ends, so the lookup finds an empty
    // table.
    ConfigTestDatabase::Scope empty({});
    EXPECT_EQ(MovementModifiersClampConfigs::GetConfig(), nullptr);
    EXPECT_TRUE(_console.Contains(Engine::LogType::Error, "MovementModifiersClampConfig not found!"));
}

}  // namespace
