/*
 * The schemas compiled into the code are checked on their own first, then the real database is
 * loaded against them and its content is tested across tables. The second part looks for what a
 * loader cannot judge by field types: that rows named by other rows exist, that speeds, masses and
 * durations are usable, and that the default plane's asset keys lead to catalogue entries. The
 * database lives in the global store, so the fixture loads it before each test and unloads it
 * afterwards.
 */
#include "game/Scripts/Config/ConfigSchemas.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Assets/AssetCatalog.h"
#include "engine/Assets/ContentFolder.h"
#include "engine/ConfigTables/ConfigStore.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigs.h"
#include "game/Scripts/Config/AccelerationZoneTableConfig.h"
#include "game/Scripts/Config/AirplaneConfig.h"
#include "game/Scripts/Config/AirplanePhysConfig.h"
#include "game/Scripts/Config/AirplaneViewConfig.h"
#include "game/Scripts/Config/BotIndestructibleFeatureConfig.h"
#include "game/Scripts/Config/LevelConfig.h"
#include "game/Scripts/Config/MovementModifiersClampConfig.h"
#include "game/Scripts/Config/ObstaclePhysicsConfig.h"
#include "game/Scripts/Config/ObstacleViewConfig.h"
#include "game/Scripts/Config/TrackConfig.h"
#include "game/Scripts/Misc/SharedConstants.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using namespace ConfigTables;

TEST(ConfigSchemasTest, SchemasHaveDistinctIdsAndEveryTableItsNameField) {
    const auto schemas = ConfigSchemas::All();
    ASSERT_EQ(schemas.size(), 13u);
    // Table ids and field ids share one set, so a field that reuses the id of a table, or of a
    // field in another table, fails too.
    std::set<std::string> ids;
    for (const auto& schema : schemas) {
        EXPECT_TRUE(ids.insert(schema.id.ToString()).second) << schema.name;
        // Stops the test here, because front() on an empty list is undefined.
        ASSERT_FALSE(schema.fields.empty());
        EXPECT_EQ(schema.fields.front().name, "name") << schema.name;
        for (const auto& field : schema.fields) {
            EXPECT_TRUE(ids.insert(field.id.ToString()).second) << schema.name << "." << field.name;
        }
    }
}

// The shipped database: loads against the code and holds what the race expects of it.
class ShippedDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test reads an empty
        // store; TearDown still runs. The captured console messages are printed to show why the
        // load failed.
        ASSERT_TRUE(ConfigSchemas::LoadDatabase()) << ::testing::PrintToString(_console.Messages());
    }
    void TearDown() override { Engine::ConfigStore::Unload(); }
    Testing::ConsoleCapture _console;
};

TEST_F(ShippedDatabaseTest, PlanesPairExistingRowsAndFly) {
    EXPECT_GE(AirplaneConfig::CountEntities(), 3);
    AirplaneConfig::ForEachEntity([](const AirplaneConfig& plane) {
        const auto* view = AirplaneViewConfig::GetEntity(plane.ViewConfigId());
        const auto* phys = AirplanePhysConfig::GetEntity(plane.PhysConfigId());
        // A failed ASSERT returns from the lambda alone, which protects the dereferences below for
        // this plane while the loop can go on to the next.
        ASSERT_NE(view, nullptr) << plane.name();
        ASSERT_NE(phys, nullptr) << plane.name();
        EXPECT_FALSE(view->AssetKey().empty());
        EXPECT_FALSE(phys->MovementAssetKey().empty());
        EXPECT_GT(phys->BaseSpeed(), 0.0f) << phys->name();
        // Strictly greater, so the span between base and maximum speed is never zero for a plane
        // in use.
        EXPECT_GT(phys->MaxSpeed(), phys->BaseSpeed()) << phys->name();
        EXPECT_GT(phys->MaxHorizontalSpeed(), 0.0f) << phys->name();
        EXPECT_GT(phys->AccelerationForce(), 0.0f) << phys->name();
        EXPECT_GT(phys->Mass(), 0.0f) << phys->name();
        EXPECT_GT(phys->AccelerationCurve().length(), 0) << phys->name();
    });
}

TEST_F(ShippedDatabaseTest, LevelsTracksZonesAndSingleRowTablesAreAuthored) {
    ASSERT_GE(LevelConfig::CountEntities(), 3);
    // Levels count from 1 and rows from 0, so level 1 reads row 0.
    for (int level = 1; level <= LevelConfig::CountEntities(); ++level) {
        EXPECT_NE(LevelConfig::GetEntity(level - 1).Environment(), nullptr) << level;
        // Pads the number to three digits: 7 gives track_config_007, 42 gives track_config_042 and
        // 100 stays as it is.
        const std::string track = "track_config_" +
                                  std::string(level < 10    ? "00"
                                              : level < 100 ? "0"
                                                            : "") +
                                  std::to_string(level);
        EXPECT_NE(TrackConfig::GetEntity(track), nullptr) << track;
    }
    EXPECT_GE(ObstacleViewConfig::CountEntities(), 1);
    ObstacleViewConfig::ForEachEntity([](const ObstacleViewConfig& view) {
        // The two obstacle tables are joined by equal row names, without a relation field.
        EXPECT_NE(ObstaclePhysicsConfig::GetEntity(view.name()), nullptr) << view.name();
    });
    EXPECT_GE(AccelerationZoneTableConfig::CountEntities(), 1);
    AccelerationZoneTableConfig::ForEachEntity([](const AccelerationZoneTableConfig& zone) {
        EXPECT_GT(zone.ZoneLerpEnterDuration(), 0.0f) << zone.name();
        EXPECT_GT(zone.ZoneLerpExitDuration(), 0.0f) << zone.name();
    });
    const auto* clamp = MovementModifiersClampConfig::FindEntity();
    ASSERT_NE(clamp, nullptr);
    for (const auto& range : {clamp->MaxSpeedMultiplierRange(), clamp->BaseSpeedMultiplierRange(),
                              clamp->AccelerationMultiplierRange(), clamp->DecelerationMultiplierRange()}) {
        EXPECT_LT(range.x, range.y);
        // The lower end may not exceed 1, so an unmodified multiplier is not raised by the clamp:
        // 0.5 to 2.5 passes, 1.2 to 2 fails.
        EXPECT_LE(range.x, 1.0f);
    }
    EXPECT_NE(BotIndestructibleFeatureConfig::FindEntity(), nullptr);
}

// A fresh save owns and flies the default plane: its rows exist and its models are in the catalogue.
TEST_F(ShippedDatabaseTest, TheDefaultPlaneHasItsRowsAndItsModelsInTheCatalogue) {
    using KalvoraGames::Zelvane::AirplaneConfigs;
    using KalvoraGames::Zelvane::SharedConstants;
    const auto& plane = SharedConstants::Player::DefaultInventoryAirplaneConfig;
    EXPECT_TRUE(AirplaneConfigs::ContainsAirplaneId(plane));
    // Player and bot start from the same plane, so the checks below cover both defaults.
    EXPECT_EQ(SharedConstants::Bot::DefaultAirplaneConfig, plane);
    const auto* view = AirplaneConfigs::GetAirplaneViewId(plane.ViewId);
    const auto* phys = AirplaneConfigs::GetAirplanePhysIds(plane.PhysId);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(phys, nullptr);
    const auto catalog = Engine::AssetCatalog::Load(Engine::ContentFolder::Locate());
    for (const std::string& key :
         {view->AssetKey(), view->ModelAssetKey(), phys->MovementAssetKey(), phys->ObstaclesAssetKey()}) {
        // The key is passed as the message, since the loop runs over four of them and the failure
        // would not say which one is absent.
        EXPECT_NE(catalog.Find(key), nullptr) << key;
    }
}

}  // namespace
