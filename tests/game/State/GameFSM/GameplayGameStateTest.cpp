/*
 * Runs the race state in a full race harness and follows the field of planes through entering,
 * crashes, replacements, finishing, the player's rebuild and a restart. Entering builds the player
 * and ten bots from configurations drawn beforehand and records a checkpoint snapshot. Crashes are
 * fed in through the global event: a crashed bot is replaced in later steps, while the player's
 * crash leads to a rebuild from the snapshot after a pause. Plane ids increase across all of this
 * and are what the tests use to tell kept, replaced and rebuilt planes apart.
 */
#include "game/Scripts/State/GameFSM/GameplayGameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Loop/Time.h"
#include "game/Scripts/Airplane/Bots/BotsConfig.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsController.h"
#include "game/Scripts/CheckPoint/ICheckPointService.h"
#include "game/Scripts/DebugPanel/DebugPanelOptions.h"
#include "game/Scripts/Game/Finish/IFinishService.h"
#include "game/Scripts/GlobalEvents/GameEvents.h"
#include "game/Scripts/Match/IMatchService.h"
#include "game/Scripts/Track/ITrackService.h"
#include "tests/support/RaceHarness.h"

namespace KalvoraGames::Zelvane {
namespace {

using Engine::Vector3;
using Plane = std::shared_ptr<IAirplaneLogic>;

MovementPhysicsController& Movement(const Plane& plane) {
    return *plane->PhysicsController()->MovementController();
}

// A plane without a pilot is not the user, and so is counted among the bots.
bool IsUser(const Plane& plane) {
    return plane->AirplanePilot() != nullptr && plane->AirplanePilot()->IsUser();
}

class GameplayGameStateTest : public ::testing::Test {
protected:
    explicit GameplayGameStateTest(Testing::RaceHarness::Options options = {}) : race(options) {}

    // Enters the race; the analytics of the boot are not the race's.
    void Enter() {
        race.Analytics->Events.clear();
        race.Await(race.State->OnEnterAsync(), "the race state's enter");
    }
    void Exit() { race.Await(race.State->OnExitAsync(), "the race state's exit"); }
    // Emits the event a collision would lead to, so a test decides which plane crashes and when.
    void Crash(const Plane& plane) { race.Events->AirplaneCrashed().Emit(plane); }
    // Measures game time in whole steps, so it can run slightly past the requested span.
    void RunSeconds(float seconds) {
        const float until = Engine::Time::time() + seconds;
        race.RunUntil([&] { return Engine::Time::time() >= until; });
    }
    // Keeps the order of the plane list, in which a new plane comes last; the replacement test
    // finds the newcomer at the back.
    std::vector<Plane> Bots() const {
        std::vector<Plane> bots;
        for (const auto& plane : race.Airplanes->GetAirplanesInner()) {
            if (!IsUser(plane)) {
                bots.push_back(plane);
            }
        }
        return bots;
    }
    std::set<int> Ids() const {
        // A set hides duplicates, so comparisons with eleven ids also prove that eleven planes
        // have different ones.
        std::set<int> ids;
        for (const auto& plane : race.Airplanes->GetAirplanesInner()) {
            ids.insert(plane->PlayerId().Id);
        }
        return ids;
    }
    // Puts a bot far enough ahead of the player that the indestructibility rule lets it crash.
    static void MoveAhead(const Plane& plane, float distance) {
        const Vector3 position = Movement(plane).LayoutPosition();
        plane->ResetSimulation({position.x, position.y, position.z + distance}, std::nullopt);
    }

    // The run's debug options go with the test, after the planes that read them.
    struct DebugOptionsReset {
        // Members are destroyed in reverse order of declaration, so this one, placed before the
        // race, runs its reset after the race is gone.
        ~DebugOptionsReset() { DebugPanelOptions::ResetCurrent(); }
    } debugOptionsReset;
    Testing::RaceHarness race;
};

TEST_F(GameplayGameStateTest, EnteringBuildsThePlayerTheDrawnBotsOnTheGridAndTheObstacles) {
    const auto& configs = race.Pilots->BotConfigs();
    const auto& drawn = race.State->AvailableToSpawnBotConfigs();
    // 12 drawn for 3 configurations: each once in list order, then 9 random draws.
    ASSERT_EQ(drawn.size(), 12u);
    // Compares the first three draws with the three configurations, which guarantees that each is
    // used at least once.
    EXPECT_TRUE(std::equal(configs.begin(), configs.end(), drawn.begin()));

    Enter();
    const auto user = race.Airplanes->UserPlayer();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->PlayerId().Id, 1);
    EXPECT_EQ(user->ConfigId().ViewId.ToString(), "default_001") << "the saved inventory's current plane";
    const auto bots = Bots();
    ASSERT_EQ(bots.size(), 10u);
    // Ten bots share three configurations, so repeats must be counted, which a plain set would not
    // do. The comparison is by pointer and ignores the order in which the bots were created.
    std::multiset<const BotConfig*> expected, created;
    for (std::size_t i = 0; i < 10; ++i) {
        expected.insert(drawn[i].get());
        created.insert(bots[i]->AirplanePilot()->BotConfig().get());
    }
    EXPECT_EQ(created, expected) << "the start bots are the first ten drawn entries";
    EXPECT_EQ(Ids(), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    EXPECT_FALSE(race.State->Obstacles().empty());
    EXPECT_EQ(race.CheckPoints->CurrentSaveData().SaveDataItemsCollection.size(), 11u);
    // The player's record comes first in the snapshot; the rebuild test reads the player's saved
    // position from there.
    EXPECT_TRUE(race.CheckPoints->CurrentSaveData().SaveDataItemsCollection.front().PilotSaveData.IsUser);
    ASSERT_NE(race.State->GameplayCameraController(), nullptr);
    EXPECT_EQ(race.State->GameplayCameraController()->CameraTarget(), user);

    // Racing: the clock runs with the update steps and the chase camera follows the player.
    const float timeBefore = race.FinishData->LevelTimeReal;
    RunSeconds(1.0f);
    // The tolerance allows for the whole steps in which the second is run.
    EXPECT_NEAR(race.FinishData->LevelTimeReal - timeBefore, 1.0f, 0.05f);
    EXPECT_GT(Movement(user).LayoutPosition().z, 10.0f);
}

TEST_F(GameplayGameStateTest, LeavingTakesTheObstaclesDownAtOnceAndARestartCountsIdsOnWithTheSameBots) {
    Enter();
    // A copy, not a reference, so that it still holds the first draw when the list is compared
    // after the restart.
    const auto drawn = race.State->AvailableToSpawnBotConfigs();
    // Not awaited yet: the obstacles must be gone as soon as the call returns, while the task
    // itself needs one more frame.
    auto exit = race.State->OnExitAsync();
    EXPECT_TRUE(race.State->Obstacles().empty());
    EXPECT_EQ(race.Airplanes->GetAirplanesInner().size(), 11u) << "the planes are the caller's to dispose";
    EXPECT_FALSE(exit.IsCompleted());
    race.Engine.RunFrames(1);
    EXPECT_TRUE(exit.IsCompleted());
    const float raceTime = race.FinishData->LevelTimeReal;
    race.Engine.RunFrames(10);
    // Exact equality is right here, since a stopped clock adds nothing in ten frames.
    EXPECT_EQ(race.FinishData->LevelTimeReal, raceTime) << "no race clock once left";

    // The debug panel's nine values are zeroed in order; the horizontal overrides stay.
    auto& options = DebugPanelOptions::CreateCurrent();
    // Given nonzero values before entering again, so that a reset reaching these two would show.
    options.SetPlayerMaxHorizontalSpeedConfig(5.0f);
    options.SetPlayerHorizontalAccelerationForceConfig(6.0f);
    std::vector<std::string> zeroed;
    auto subscription = options.PropertyChanged().Add([&](DebugPanelOptions&, const std::string& name) {
        // Keeps the first nine names; further changes before the subscription ends are outside
        // this comparison.
        if (zeroed.size() < 9) {
            zeroed.push_back(name);
        }
    });
    Enter();
    subscription.Dispose();
    EXPECT_EQ(zeroed, (std::vector<std::string>{
                          "PlayerSpeed", "PlayerBaseSpeed", "PlayerMaxSpeed", "PlayerAccelerationForce",
                          "PlayerDecelerationForce", "PlayerConfigBaseSpeed", "PlayerConfigMaxSpeed",
                          "PlayerAccelerationForceConfig", "PlayerDecelerationForceConfig"}));
    EXPECT_EQ(options.PlayerMaxHorizontalSpeedConfig(), 5.0f);
    EXPECT_EQ(options.PlayerHorizontalAccelerationForceConfig(), 6.0f);

    // The first race used ids 1 to 11, so the second has 12 for the player and 13 to 22 for its
    // bots.
    EXPECT_EQ(Ids(), (std::set<int>{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(race.State->AvailableToSpawnBotConfigs(), drawn);
    EXPECT_FALSE(race.State->Obstacles().empty());
    EXPECT_EQ(race.FinishData->LevelTimeReal, 0.0f);
}

// The window is per plane id from its last accepted crash, opened also when the plane was
// indestructible at that moment.
TEST_F(GameplayGameStateTest, CrashesOfOnePlaneWithinHalfASecondOfItsLastAcceptedCrashAreIgnored) {
    Enter();
    const auto user = race.Airplanes->UserPlayer();
    race.SetPlayerIndestructible(true);
    // Has no visible effect, but opens the window that the following crash runs into.
    Crash(user);
    EXPECT_EQ(race.Airplanes->UserPlayer(), user) << "indestructible: nothing happens";

    race.SetPlayerIndestructible(false);
    RunSeconds(0.3f);
    Crash(user);
    EXPECT_EQ(race.Airplanes->UserPlayer(), user) << "0.3 s after: ignored";

    // Now 0.6 s after the accepted crash but 0.3 s after the ignored one. The crash counts, which
    // shows that an ignored crash does not restart the half-second window.
    RunSeconds(0.3f);
    Crash(user);
    EXPECT_EQ(race.Airplanes->UserPlayer(), nullptr) << "0.6 s after: the crash counts";
}

TEST_F(GameplayGameStateTest, CrashedBotsLeaveAndAreReplacedOnePerStepFiftyBehindThePlayer) {
    Enter();
    auto bots = Bots();
    // Read before the crash takes the bot out of the race, for the comparison with the
    // replacement's configuration.
    const auto firstConfig = bots[0]->AirplanePilot()->BotConfig();
    MoveAhead(bots[0], 100.0f);
    MoveAhead(bots[1], 100.0f);
    Crash(bots[0]);
    Crash(bots[1]);
    // Removal happens within the event, before a step has run: 10 - 2 = 8.
    EXPECT_EQ(Bots().size(), 8u);

    race.Engine.RunFrames(1);
    ASSERT_EQ(Bots().size(), 9u);
    const auto replacement = Bots().back();
    // The field began with ids 1 to 11, so the first newcomer gets 12; a crashed bot's id is not
    // used again.
    EXPECT_EQ(replacement->PlayerId().Id, 12);
    const Vector3 player = Movement(race.Airplanes->UserPlayer()).LayoutPosition();
    const Vector3 placed = Movement(replacement).LayoutPosition();
    EXPECT_NEAR(placed.x, player.x, 1e-3f);
    EXPECT_NEAR(placed.z, player.z - 50.0f, 1e-3f);
    // The newcomer starts at its base speed and does not have to accelerate from rest.
    EXPECT_NEAR(Movement(replacement).CurrentTravelSpeed(), Movement(replacement).CurrentBaseSpeed(), 1e-3f);
    // The first free configuration in the bots configuration's order.
    const auto& configs = race.Pilots->BotConfigs();
    // Searches in configuration order, not in crash order: if the two crashed bots had the third
    // and the first entry, the first would be taken.
    const auto freed = std::find_if(configs.begin(), configs.end(), [&](const auto& config) {
        return config == firstConfig || config == bots[1]->AirplanePilot()->BotConfig();
    });
    ASSERT_NE(freed, configs.end());
    EXPECT_EQ(replacement->AirplanePilot()->BotConfig(), *freed);

    race.Engine.RunFrames(1);
    EXPECT_EQ(Bots().size(), 10u);
    EXPECT_EQ(Bots().back()->PlayerId().Id, 13);
    // Two crashes allow two replacements, so a third step must add none.
    race.Engine.RunFrames(1);
    EXPECT_EQ(Bots().size(), 10u) << "the field is full again";
}

// The rebuild follows the snapshot of the enter, leaves out the bot that finished since,
// and counts the crash.
TEST_F(GameplayGameStateTest, ThePlayersCrashRebuildsThePlanesOfTheSnapshotAfterTheDeathPause) {
    Enter();
    // A copy of the state at the enter, so saves made later in the race cannot alter what is
    // expected.
    const auto snapshot = race.CheckPoints->CurrentSaveData().SaveDataItemsCollection;
    const auto finisher = Bots().front();
    const int finisherId = finisher->PlayerId().Id;
    // One unit before the end of the track, so the bot crosses the finish by its own flight and is
    // registered in the normal way.
    finisher->ResetSimulation({0.0f, 0.0f, static_cast<float>(race.Track->TrackLength()) - 1.0f},
                              std::nullopt);
    ASSERT_TRUE(race.RunUntil([&] { return !race.Finished.empty(); }));
    ASSERT_EQ(race.Finished.front(), finisherId);
    // At one replacement per step, two steps would be enough for a newcomer to appear if the
    // finisher left a free place.
    race.Engine.RunFrames(2);
    EXPECT_EQ(Bots().size(), 9u) << "a bot with a landing flight is not replaced";

    Crash(race.Airplanes->UserPlayer());
    EXPECT_EQ(race.Airplanes->UserPlayer(), nullptr);
    // Waits for the funnel step as the sign that the pause is over and the rebuild has happened,
    // so the test does not depend on the length of the pause.
    ASSERT_TRUE(race.RunUntil([&] { return !race.Analytics->FunnelSteps().empty(); }));
    EXPECT_EQ(race.Analytics->FunnelSteps(), (std::vector<std::string>{"01_09_crush_plane"}));

    std::set<int> expected;
    for (const auto& item : snapshot) {
        // Of the eleven saved planes ten remain. They keep their saved ids, so a rebuild does not
        // use up new numbers as a replacement does.
        if (item.LogicSaveData.PlayerId.Id != finisherId) {
            expected.insert(item.LogicSaveData.PlayerId.Id);
        }
    }
    EXPECT_EQ(Ids(), expected);
    const auto user = race.Airplanes->UserPlayer();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->PlayerId().Id, 1);
    // The player is put back at the saved position and loses the distance flown since.
    EXPECT_NEAR(Movement(user).LayoutPosition().z, snapshot.front().LogicSaveData.MovementPosition.z, 1e-3f);
    // The old plane is gone, so the chase camera must be pointed at the rebuilt one.
    EXPECT_EQ(race.State->GameplayCameraController()->CameraTarget(), user);
    EXPECT_EQ(race.FinishData->AmountCrushes, 1);
    EXPECT_GT(race.FinishData->FirstCrushTime, 0.0f);
    // The finisher's place survives the rebuild although its plane is left out.
    EXPECT_EQ(race.Match->FindPlayerParticipantInfo(PlayerUniqueId(finisherId))->Place, 1);
}

TEST_F(GameplayGameStateTest, LeavingDuringTheDeathPauseStopsTheRebuild) {
    Enter();
    Crash(race.Airplanes->UserPlayer());
    // Leaves while the rebuild is still pending; a rebuild that ran on would put planes into a
    // race that has ended.
    Exit();
    race.Engine.RunFrames(120);
    EXPECT_EQ(race.Airplanes->UserPlayer(), nullptr);
    EXPECT_TRUE(race.Analytics->FunnelSteps().empty());
    // The player, the funnel step and the crash count are the traces a finished rebuild leaves,
    // and none of them may appear.
    EXPECT_EQ(race.FinishData->AmountCrushes, 0);
}

TEST_F(GameplayGameStateTest, WithoutTheDebugOptionsTheResetLogsAndTheRaceStarts) {
    // Has to come before the enter, which is where the options are zeroed. Their absence is logged
    // and does not stop the planes from being built.
    DebugPanelOptions::ResetCurrent();
    Enter();
    EXPECT_TRUE(race.Engine.Console().Contains("the debug options object does not exist"));
    EXPECT_NE(race.Airplanes->UserPlayer(), nullptr);
}

class GameplayGameStateWithoutBotsTest : public GameplayGameStateTest {
protected:
    // The race is built in the base constructor, so the list of configurations has to be emptied
    // through the options passed to it.
    GameplayGameStateWithoutBotsTest()
        : GameplayGameStateTest(
              {.Bots = 2, .EditBots = [](Engine::Json& bots) { bots["Configs"] = Engine::Json::array(); }}) {}
};

TEST_F(GameplayGameStateWithoutBotsTest, AnEmptyBotConfigurationListGivesARaceOfThePlayerAlone) {
    EXPECT_TRUE(race.State->AvailableToSpawnBotConfigs().empty());
    Enter();
    EXPECT_TRUE(race.Engine.Console().Contains("bot configurations"));
    // Ten steps would be time for ten replacements at one per step, so the single id shows that
    // the empty places are not filled later either.
    race.Engine.RunFrames(10);
    EXPECT_EQ(Ids(), (std::set<int>{1}));
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
