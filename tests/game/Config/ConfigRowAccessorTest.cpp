/*
 * Each test starts from the same small database, built from kRows as JSON text and loaded into the
 * global config store by the fixture, then reads it through the static lookups of the generated
 * table classes. Together they fix what a lookup gives back for rows that are missing, doubled or
 * out of range, how relations are followed in both directions, and what happens to cached tables
 * when the store is reloaded, emptied or handed a database that does not match the code. Since the
 * store is shared state, what a test loads replaces what the fixture loaded.
 */
#include "game/Scripts/Config/ConfigRowAccessor.h"

#include <gtest/gtest.h>

#include "game/Scripts/Config/AccelerationZoneTableConfig.h"
#include "game/Scripts/Config/AirplanePhysConfig.h"
#include "game/Scripts/Config/EnvironmentConfig.h"
#include "game/Scripts/Config/LevelConfig.h"
#include "game/Scripts/Config/MovementModifiersClampConfig.h"
#include "game/Scripts/Config/TrackConfig.h"
#include "tests/game/Config/ConfigTestDatabase.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using nlohmann::json;
using namespace ConfigTables;

// Rows are kept as sparse as the tests allow, because Build fills in the fields they leave out.
// The two rows named "dup" differ in AssetKey so a test can tell which one a lookup picked, and
// the level without an environment carries an explicit null.
const std::map<std::string, std::vector<json>> kRows = {
    {"AirplanePhysConfig",
     {{{"name", "phys_a"},
       {"BaseSpeed", 40},
       {"MaxSpeed", 80},
       {"AccelerationCurve", json::array({json::array({0, 1}), json::array({1, 0})})}},
      {{"name", "phys_b"}, {"BaseSpeed", 30}}}},
    {"TrackConfig",
     {{{"name", "track_config_001"}},
      {{"name", "dup"}, {"AssetKey", "first"}},
      {{"name", "dup"}, {"AssetKey", "second"}}}},
    {"EnvironmentConfig", {{{"name", "env_sky"}}, {{"name", "env_sea"}}}},
    {"LevelConfig",
     {{{"name", "level_001"}, {"Environment", "env_sky"}},
      {{"name", "level_002"}, {"Environment", nullptr}},
      {{"name", "level_003"}, {"Environment", "env_sky"}}}},
    {"MovementModifiersClampConfig",
     {{{"name", "clamp"}, {"MaxSpeedMultiplierRange", {{"x", 0.5}, {"y", 2.5}}}}}},
};

// Stands in for the zone tuning id: a value type over a possibly absent row name.
struct ZoneId {
    std::optional<std::string> Id;
    static const ZoneId Invalid;
    ZoneId() = default;
    explicit ZoneId(std::string id) : Id(std::move(id)) {}
    // Compares the optionals, so two absent ids are equal and an absent id differs from one
    // holding an empty string.
    bool operator==(const ZoneId&) const = default;
};
const ZoneId ZoneId::Invalid{};

class ConfigRowAccessorTest : public ::testing::Test {
protected:
    // Declared before the database, so it exists while the rows load and outlives the unload.
    Testing::ConsoleCapture _console;
    ConfigTestDatabase::Scope _database{kRows};
};

TEST_F(ConfigRowAccessorTest, ReadsTypedFieldValuesOfRows) {
    ASSERT_TRUE(_database.loaded);
    const AirplanePhysConfig* a = AirplanePhysConfig::GetEntity("phys_a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "phys_a");
    EXPECT_FLOAT_EQ(a->BaseSpeed(), 40.0f);
    EXPECT_FLOAT_EQ(a->MaxSpeed(), 80.0f);
    // The keys are (0, 1) and (1, 0), so the falling curve passes through 0.5 half way between
    // them.
    EXPECT_FLOAT_EQ(a->AccelerationCurve().Evaluate(0.5f), 0.5f);
    EXPECT_EQ(a->Index(), 0);
    EXPECT_FLOAT_EQ(AirplanePhysConfig::GetEntity(1).BaseSpeed(), 30.0f);

    const auto* clamp = MovementModifiersClampConfig::FindEntity();
    ASSERT_NE(clamp, nullptr);
    EXPECT_TRUE(clamp->MaxSpeedMultiplierRange().Equals(Engine::Vector2(0.5f, 2.5f)));
}

TEST_F(ConfigRowAccessorTest, LooksUpRowsByNameIndexIdAndFilterInTableOrder) {
    EXPECT_EQ(TrackConfig::CountEntities(), 3);
    EXPECT_EQ(TrackConfig::GetEntity("dup")->AssetKey(), "first") << "equal names: the lower index wins";
    EXPECT_EQ(TrackConfig::GetEntity("nowhere"), nullptr);
    // Three rows have the indices 0 to 2, so 3 is the first one past the end. A bad index throws,
    // whereas an unknown name gives null.
    EXPECT_THROW(TrackConfig::GetEntity(3), Engine::ConfigTableException);
    const TrackConfig& second = TrackConfig::GetEntity(2);
    // Addresses are compared, so the lookup must hand back the stored row and not an equal copy.
    // The id also tells apart the two rows that share a name.
    EXPECT_EQ(TrackConfig::GetEntity(second.Id()), &second);

    EXPECT_EQ(TrackConfig::FindEntity([](const TrackConfig&) { return true; }), &TrackConfig::GetEntity(0));
    EXPECT_EQ(TrackConfig::FindEntity([](const TrackConfig& row) { return row.name() == "dup"; })->AssetKey(),
              "first");
    EXPECT_EQ(AccelerationZoneTableConfig::FindEntity(), nullptr) << "empty table";
    EXPECT_EQ(AccelerationZoneTableConfig::GetTableConfig("zone"), nullptr);

    // The last argument orders the result: descending by AssetKey puts "second" before "first",
    // the reverse of table order, so an ignored comparer would show.
    const auto sorted = TrackConfig::FindEntities(
        [](const TrackConfig& row) { return row.name() == "dup"; }, nullptr,
        [](const TrackConfig& a, const TrackConfig& b) { return a.AssetKey() > b.AssetKey(); });
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0]->AssetKey(), "second");

    std::vector<std::string> names;
    TrackConfig::ForEachEntity([&names](const TrackConfig& row) { names.push_back(row.AssetKey()); });
    // The first row leaves out AssetKey, which Build writes as an empty string, hence the empty
    // entry in front.
    EXPECT_EQ(names, (std::vector<std::string>{"", "first", "second"}));
}

TEST_F(ConfigRowAccessorTest, ZoneIdsListEveryRowAndEndWithInvalid) {
    EXPECT_EQ(AccelerationZoneTableConfig::GetIds<ZoneId>(), std::vector<ZoneId>{ZoneId::Invalid})
        << "empty table";

    auto rows = kRows;
    rows["AccelerationZoneTableConfig"] = {{{"name", "zone_a"}, {"ZoneLerpEnterDuration", 0.5}},
                                           {{"name", "zone_b"}}};
    // Replaces the fixture's database in the shared store. This scope ends first and unloads the
    // store, and the fixture's scope then unloads it once more.
    ConfigTestDatabase::Scope zones(rows);
    EXPECT_EQ(AccelerationZoneTableConfig::GetIds<ZoneId>(),
              (std::vector<ZoneId>{ZoneId("zone_a"), ZoneId("zone_b"), ZoneId::Invalid}));
    ASSERT_NE(AccelerationZoneTableConfig::GetTableConfig(ZoneId("zone_a")), nullptr);
    EXPECT_FLOAT_EQ(AccelerationZoneTableConfig::GetTableConfig(ZoneId("zone_a"))->ZoneLerpEnterDuration(),
                    0.5f);
    EXPECT_EQ(AccelerationZoneTableConfig::GetTableConfig(ZoneId::Invalid), nullptr);
}

TEST_F(ConfigRowAccessorTest, FollowsRelationsBothWays) {
    const LevelConfig& level1 = LevelConfig::GetEntity(0);
    ASSERT_NE(level1.Environment(), nullptr);
    EXPECT_EQ(level1.Environment()->name(), "env_sky");
    EXPECT_EQ(LevelConfig::GetEntity(1).Environment(), nullptr);

    // The reverse relation collects the levels that point at this row, in table order: rows 0 and
    // 2 match, so entry 1 is level_003.
    const auto levels =
        EnvironmentConfig::GetEntity("env_sky")->RelatedLevelConfigListUsingEnvironmentRelation();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1]->name(), "level_003");
    EXPECT_TRUE(
        EnvironmentConfig::GetEntity("env_sea")->RelatedLevelConfigListUsingEnvironmentRelation().empty());
}

TEST_F(ConfigRowAccessorTest, CachesTableAndFieldsUntilTheStoreUnloadsThem) {
    const Engine::ConfigTable* table = TrackConfig::MetaDefault();
    const auto* field = TrackConfig::_AssetKey();
    EXPECT_EQ(TrackConfig::MetaDefault(), table);
    EXPECT_EQ(TrackConfig::_AssetKey(), field);

    auto rows = kRows;
    rows["TrackConfig"] = {{{"name", "track_config_009"}, {"AssetKey", "reloaded"}}};
    // Loads over the filled store without an unload in between, so the cached table and field have
    // to be looked up anew. The two pointers taken above are not used past this point.
    ASSERT_TRUE(Engine::ConfigStore::LoadText(ConfigTestDatabase::Build(rows).dump(), "reloaded.json",
                                              ConfigSchemas::All()));
    EXPECT_EQ(TrackConfig::MetaDefault()->SourceFile(), "reloaded.json");
    EXPECT_EQ(TrackConfig::GetEntity(0).AssetKey(), "reloaded");

    Engine::ConfigStore::Unload();
    // Drops earlier messages, so the error found below must come from a lookup in the empty store.
    _console.Clear();
    EXPECT_EQ(TrackConfig::CountEntities(), 0);
    EXPECT_EQ(TrackConfig::GetEntity("track_config_009"), nullptr);
    EXPECT_TRUE(_console.Contains(Engine::LogType::Error, TrackConfig::TableId.ToString()));
}

TEST_F(ConfigRowAccessorTest, ADatabaseWithAnotherFieldIdOrKindIsRefused) {
    const struct {
        const char* label;
        const char* key;
        json value;
    } cases[] = {
        {"field id", "id", "0000000000000000000000000000abcd"},
        {"field kind", "kind", "string"},
    };
    for (const auto& c : cases) {
        // Built afresh for each case, so a database carries one mismatch at a time.
        json db = ConfigTestDatabase::Build(kRows);
        for (json& table : db["tables"]) {
            if (table["name"] == "AirplanePhysConfig") {
                for (json& field : table["fields"]) {
                    if (field["name"] == "MaxSpeed") {
                        field[c.key] = c.value;
                    }
                }
            }
        }
        // Without this, the messages of the first case could satisfy the checks of the second.
        _console.Clear();
        EXPECT_FALSE(Engine::ConfigStore::LoadText(db.dump(), "mismatch.json", ConfigSchemas::All()))
            << c.label;
        EXPECT_TRUE(_console.Contains(Engine::LogType::Error, "AirplanePhysConfig")) << c.label;
        EXPECT_TRUE(_console.Contains(Engine::LogType::Error, "MaxSpeed")) << c.label;
        EXPECT_TRUE(_console.Contains(Engine::LogType::Error, "mismatch.json")) << c.label;
    }
    // Both loads above failed, and a refused load must leave the fixture's rows in place.
    EXPECT_NE(AirplanePhysConfig::GetEntity("phys_a"), nullptr) << "the loaded database stays";
}

}  // namespace
