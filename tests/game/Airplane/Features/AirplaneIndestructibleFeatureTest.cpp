/*
 * Checks when a plane counts as indestructible, using fakes for the airplane service, the cheats
 * and the planes. The rule's switch and its offset come from a config table that each test
 * installs before it builds the feature. While the rule is active, a bot survives if it has
 * travelled no further than the player's distance plus the offset, and the player survives if the
 * cheat is on. Without a player plane or a config row, the bots tested here can be destroyed.
 */
#include "game/Scripts/Airplane/Features/AirplaneIndestructibleFeature.h"

#include <gtest/gtest.h>

#include "tests/game/Airplane/View/ViewsTestRig.h"
#include "tests/game/Config/ConfigTestDatabase.h"
#include "tests/support/TestEngine.h"

namespace {

namespace Z = KalvoraGames::Zelvane;
using ViewsTestRig::FakeLogic;
using Z::Death::AirplaneIndestructibleFeature;

// Only the player lookup is used by the rule.
class FakeAirplanes final : public Z::IAirplaneService {
public:
    // Null stands for a race without a player plane.
    std::shared_ptr<Z::IAirplaneLogic> user;

    // The co_return makes this a coroutine, so it yields a finished task without doing any work.
    Engine::Task<> CacheTemplatesAsync(Z::AirplaneConfigId) override { co_return; }
    std::shared_ptr<Z::IAirplaneLogic> CreateLogic(
        Z::PlayerUniqueId, Z::AirplaneConfigId, std::shared_ptr<Z::IAirplanePilot>,
        std::shared_ptr<Z::IMovementPhysicsConfigModificator>) override {
        return nullptr;
    }
    std::shared_ptr<Z::IAirplaneLogic> UserPlayer() const override { return user; }
    void DisposeLogic(const std::shared_ptr<Z::IAirplaneLogic>&) override {}
    void DisposeAllAirplanes() override {}
    bool IsFinishReached(const Z::IAirplaneLogic&) const override { return false; }
    void ResetAirplanesToStartTrackPositions() override {}
    std::vector<std::shared_ptr<Z::IAirplaneLogic>> GetAirplanesCollectionCopy() const override {
        return _all;
    }
    const std::vector<std::shared_ptr<Z::IAirplaneLogic>>& GetAirplanesInner() const override { return _all; }
    void StartGame() override {}
    void FinishGame() override {}
    const ConfigTables::AirplaneViewConfig* GetAirplaneViewConfig(const Z::AirplaneConfigId&) const override {
        return nullptr;
    }
    const ConfigTables::AirplanePhysConfig* GetAirplanePhysicsConfig(
        const Z::AirplaneConfigId&) const override {
        return nullptr;
    }
    void SetSimulationBySaveData(const std::shared_ptr<Z::IAirplaneLogic>&,
                                 const Z::AirplaneLogicSaveData&) override {}
    void SetSimulationBySaveData(const std::vector<Z::CheckPointSaveDataItem>&) override {}

private:
    // Stays empty; it exists so that the getter returning a reference has something to refer to.
    std::vector<std::shared_ptr<Z::IAirplaneLogic>> _all;
};

// The cheat flag can be set by a test, while the other answers are fixed.
class Cheats final : public Z::ICheatConfig {
public:
    bool playerIndestructible = false;
    float SpeedMultiplier() const override { return 0.0f; }
    bool IsPlayerIndestructible() const override { return playerIndestructible; }
    bool IsAnimationPaused() const override { return false; }
};

// Builds a plane at a given distance. Bots also get a bot config on their pilot, which player
// planes are left without.
std::shared_ptr<FakeLogic> At(float traveled, bool isBot) {
    auto logic = FakeLogic::Make(isBot ? "bot" : "player", !isBot);
    logic->physics->traveled = traveled;
    if (isBot) {
        logic->pilot->botConfig = std::make_shared<Z::BotConfig>();
    }
    return logic;
}

struct RuleCase {
    const char* name;
    bool active;
    bool withPlayer;
    bool cheat;
    bool isBot;
    float traveled;  // the player is at 100, the offset is 10
    bool indestructible;
};

TEST(AirplaneIndestructibleFeatureTest,
     BotsNearOrBehindThePlayerAndTheCheatingPlayerSurviveWhileTheRuleIsActive) {
    // The limit for bots is 100 + 10 = 110 and is inclusive: 110 survives and 110.5 does not.
    // There is no lower limit, so a bot far behind at 20 survives too.
    const RuleCase cases[] = {
        {"rule off: bot behind", false, true, false, true, 50, false},
        {"rule off: cheating player", false, true, true, false, 100, false},
        {"no player plane", true, false, false, true, 50, false},
        {"bot behind", true, true, false, true, 20, true},
        {"bot exactly offset ahead", true, true, false, true, 110, true},
        {"bot a little further ahead", true, true, false, true, 110.5f, false},
        {"player without cheat", true, true, false, false, 100, false},
        {"player with cheat", true, true, true, false, 100, true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestEngine engine;
        // One table with one row. The scope has to be open before the feature is built and stay
        // open while it is used.
        ConfigTestDatabase::Scope config{{{"BotIndestructibleFeatureConfig",
                                           {{{"name", "rule"}, {"IsActive", c.active}, {"Offset", 10}}}}}};
        auto airplanes = std::make_shared<FakeAirplanes>();
        // Created even when it is not registered with the service, because the player rows test
        // this same object.
        auto player = At(100, false);
        if (c.withPlayer) {
            airplanes->user = player;
        }
        auto cheats = std::make_shared<Cheats>();
        cheats->playerIndestructible = c.cheat;
        AirplaneIndestructibleFeature feature(airplanes, cheats);

        // The row's distance applies to bots; player rows use the plane already placed at 100.
        const auto plane = c.isBot ? At(c.traveled, true) : player;
        EXPECT_EQ(feature.IsIndestructible(*plane), c.indestructible);
    }
}

TEST(AirplaneIndestructibleFeatureTest, AnEmptyRuleTableIsReportedAndLeavesEveryPlaneDestructible) {
    Testing::TestEngine engine;
    // No table is supplied, so the lookup finds no row.
    ConfigTestDatabase::Scope config{{}};
    auto airplanes = std::make_shared<FakeAirplanes>();
    airplanes->user = At(100, false);
    AirplaneIndestructibleFeature feature(airplanes, std::make_shared<Cheats>());
    // The error is already there before the first query, so the row is looked up during
    // construction.
    EXPECT_TRUE(
        engine.Console().Contains(Engine::LogType::Error, "'BotIndestructibleFeatureConfig' has no row"));
    // A bot level with the player would survive under an active rule, so false here comes from the
    // missing row.
    EXPECT_FALSE(feature.IsIndestructible(*At(100, true)));
}

}  // namespace
