/*
 * Covers the service that creates pilots, keeps the list of active ones, updates them in the fixed
 * step and disposes them. The kind of pilot depends on what CreatePilot is given: a user input, a
 * simple AI configuration, or a plain or null bot configuration. The service also answers
 * questions about bot counts and random configurations from a shared BotsConfig, which the tests
 * change after construction to reach the edge cases.
 */
#include "game/Scripts/Airplane/Pilots/AirplanePilotService.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Motion/Random.h"
#include "game/Scripts/Airplane/Bots/PerlinNoiseBotPilot.h"
#include "game/Scripts/Airplane/Bots/SimpleAiBotPilot.h"
#include "game/Scripts/Airplane/Pilots/AirplanePositionUserPilot.h"
#include "tests/game/Airplane/AirplaneTestRig.h"

namespace {

using namespace KalvoraGames::Zelvane;
using AirplaneTestRig::Rig;

class NoInput final : public IAirplanePositionUserInput {
public:
    float GetPosition() override { return 0.0f; }
    float GetAcceleration() override { return 0.0f; }
    bool HasInput() const override { return false; }
    void ResetInput() override {}
};

class AirplanePilotServiceTest : public ::testing::Test {
protected:
    AirplanePilotServiceTest() {
        _botsConfig->BotsPerLevelCount = 3;
        _botsConfig->BotsPerLevelPoolCount = 5;
        // Index 1 holds the derived configuration that selects the simple AI pilot. The two plain
        // entries are separate objects, so they can be told apart by address.
        _botsConfig->Configs = {std::make_shared<BotConfig>(), std::make_shared<SimpleAiBotConfig>(),
                                std::make_shared<BotConfig>()};
    }
    // Also runs after tests that have already disposed the service, so Dispose has to tolerate a
    // second call. The rig is still alive here because members are destroyed after this body.
    ~AirplanePilotServiceTest() override { _service->Dispose(); }

    Rig _rig;
    std::shared_ptr<BotsConfig> _botsConfig = std::make_shared<BotsConfig>();
    std::shared_ptr<AirplanePilotService> _service =
        std::make_shared<AirplanePilotService>(_botsConfig, _rig.GameLoopPtr());
};

TEST_F(AirplanePilotServiceTest, PicksThePilotKindByConfigurationAndNumbersBotsOnly) {
    const auto simple = _service->CreatePilot(_botsConfig->Configs[1]);
    const auto user = _service->CreatePilot(std::make_shared<NoInput>());
    const auto plain = _service->CreatePilot(_botsConfig->Configs[0]);
    // The typed null picks the bot overload; a bare nullptr could not say whether a bot or a user
    // pilot is meant.
    const auto unconfigured = _service->CreatePilot(std::shared_ptr<const BotConfig>());

    EXPECT_NE(std::dynamic_pointer_cast<SimpleAiBotPilot>(simple), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<AirplanePositionUserPilot>(user), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<PerlinNoiseBotPilot>(plain), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<PerlinNoiseBotPilot>(unconfigured), nullptr);
    EXPECT_EQ(simple->DebugName(), "SimpleAiBotPilot 1");
    // The user pilot was created between these two bots and took no number, so the count goes on
    // from 1 to 2.
    EXPECT_EQ(plain->DebugName(), "BotPilot 2");
    EXPECT_EQ(unconfigured->DebugName(), "BotPilot 3");
    EXPECT_EQ(_service->ActivePilots(),
              (std::vector<std::shared_ptr<IAirplanePilot>>{simple, user, plain, unconfigured}));
}

TEST_F(AirplanePilotServiceTest, UpdatesEveryPilotEachFixedStepIncludingOnesAddedDuringTheWalk) {
    _rig.AddPlane(1, true);
    const auto first =
        std::dynamic_pointer_cast<SimpleAiBotPilot>(_service->CreatePilot(_botsConfig->Configs[1]));
    // Gives the first pilot a plane, since its update must reach the track query for the hook
    // below to fire.
    _rig.Airplanes->CreateLogic(PlayerUniqueId(2), AirplaneTestRig::kPlane, first, nullptr);
    std::shared_ptr<SimpleAiBotPilot> added;
    // The first pilot's update asks the track for its progress; add a pilot right then.
    _rig.Track->OnProgressAsked = [&] {
        // Limits the hook to one new pilot, however often progress is asked. The new pilot joins
        // the active list while that list is being walked, so the walk must cope with the list
        // growing.
        if (added == nullptr) {
            added =
                std::dynamic_pointer_cast<SimpleAiBotPilot>(_service->CreatePilot(_botsConfig->Configs[1]));
        }
    };

    _rig.Engine.RunFixedSteps(1);

    ASSERT_NE(added, nullptr);
    EXPECT_GT(first->TotalElapsedTime(), 0.0);
    // Equal times mean both received the same step. A pilot left waiting for the next step would
    // still read 0.
    EXPECT_DOUBLE_EQ(added->TotalElapsedTime(), first->TotalElapsedTime()) << "updated in the same walk";
}

TEST_F(AirplanePilotServiceTest, DisposePilotDisposesEvenAnUnregisteredPilot) {
    const auto registered =
        std::dynamic_pointer_cast<AirplanePilot>(_service->CreatePilot(_botsConfig->Configs[0]));
    // Built directly and not through CreatePilot, so the service has never listed it. Disposal
    // must not depend on finding the pilot in the list.
    const auto stranger = std::make_shared<PerlinNoiseBotPilot>(nullptr, 99);

    _service->DisposePilot(stranger);
    _service->DisposePilot(registered);

    EXPECT_TRUE(stranger->HasDisposed());
    EXPECT_TRUE(registered->HasDisposed());
    EXPECT_TRUE(_service->ActivePilots().empty());
}

TEST_F(AirplanePilotServiceTest, DisposeDisposesEveryPilotAndStopsTheUpdates) {
    const auto pilot =
        std::dynamic_pointer_cast<SimpleAiBotPilot>(_service->CreatePilot(_botsConfig->Configs[1]));
    _service->Dispose();
    EXPECT_TRUE(pilot->HasDisposed());
    _rig.Engine.RunFixedSteps(2);
    // No step ran before Dispose, so even one update after it would move the time away from
    // exactly 0.
    EXPECT_DOUBLE_EQ(pilot->TotalElapsedTime(), 0.0);
}

TEST_F(AirplanePilotServiceTest, DrawsBotConfigurationsUniformlyFromTheList) {
    // A fixed seed makes the draws repeatable. With 60 uniform draws from three entries, missing a
    // given one has a chance of (2/3)^60, about 3 in 100 billion.
    Engine::Random::InitState(42);
    std::set<const BotConfig*> drawn;
    for (int i = 0; i < 60; ++i) {
        drawn.insert(_service->GetRandomBotConfig().get());
    }
    EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(AirplanePilotServiceTest, DrawingFromAnEmptyListIsAClearError) {
    _botsConfig->Configs.clear();
    try {
        _service->GetRandomBotConfig();
        FAIL() << "expected GameException";
    } catch (const GameException& error) {
        // The message has to name the empty list, so a wrongly filled configuration can be told
        // from other game errors.
        EXPECT_NE(std::string(error.what()).find("Configs is empty"), std::string::npos);
    }
}

TEST_F(AirplanePilotServiceTest, MoreBotsThanThePoolHoldsIsReportedAndCappedAtThePool) {
    EXPECT_EQ(_service->GetBotsPerLevelCount(), 3);
    EXPECT_EQ(_service->GetBotsCachedCount(), 5);
    // Checked before the count is raised: 3 bots fit in a pool of 5, so nothing may be reported
    // yet.
    EXPECT_FALSE(_rig.Engine.Console().Contains(": ASSERTED: "));

    _botsConfig->BotsPerLevelCount = 8;
    // The smaller of 8 and 5 is returned, so a level never asks for more bots than were pooled.
    // The configuration is read at the call, since this change came after the service was built.
    EXPECT_EQ(_service->GetBotsPerLevelCount(), 5);
    EXPECT_EQ(_service->GetBotsCachedCount(), 5);
    EXPECT_TRUE(_rig.Engine.Console().Contains(
        Engine::LogType::Error, "BotsConfig: BotsPerLevelCount 8 is more than BotsPerLevelPoolCount 5"));
}

}  // namespace
