/*
 * Drives the lobby state from entering to loading a level, with a level service and analytics that
 * record what they are asked to do. Entering and leaving are tasks that run to their end; clicks
 * go straight to the lobby state and take effect as frames run. Results are read back from the
 * services: the saved level from the application scope, cameras and decorations from the level
 * scope. The random seed and the audio recording are static engine state, so a test sets them
 * right before the step it watches.
 */
#include "game/Scripts/State/GameFSM/LobbyGameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Audio/AudioSystem.h"
#include "engine/Motion/Random.h"
#include "engine/Rendering/VirtualCamera.h"
#include "framework/audio-service/Identifiers/Generated/AudioIdentifiers.h"
#include "game/Scripts/Airplane/Bots/BotsConfig.h"
#include "game/Scripts/Game/GameplayCamera/IVirtualCameraKeyValueRepository.h"
#include "game/Scripts/Game/GameplayCamera/IVirtualCameraService.h"
#include "game/Scripts/GameException.h"
#include "game/Scripts/LevelDecorations/LevelDecorationsService.h"
#include "game/Scripts/PlayerState/IPlayerStateService.h"
#include "game/Scripts/Track/ITrackService.h"
#include "tests/support/GameFlowScope.h"

namespace KalvoraGames::Zelvane {
namespace {

using WidgetState = UISystem::IUIWidget::UIWidgetState;

Testing::RaceStateScope::Options WithBots(int bots) {
    Testing::RaceStateScope::Options options;
    options.EditBots = [bots](BotsConfig& config) { config.BotsPerLevelCount = bots; };
    return options;
}

class LobbyGameStateTest : public ::testing::Test {
protected:
    // The default argument lets GoogleTest build the fixture without arguments. Three bots plus
    // the user make the four start points that a test below counts.
    explicit LobbyGameStateTest(Testing::RaceStateScope::Options options = WithBots(3)) : flow(options) {}

    IPlayerStateService& PlayerState() {
        return *flow.Race->ApplicationScope->Resolve<IPlayerStateService>();
    }
    LevelDecorationsService& Decorations() {
        return dynamic_cast<LevelDecorationsService&>(
            *flow.Race->LevelScope->Resolve<ILevelDecorationsService>());
    }
    Engine::VirtualCamera* Camera(EVirtualCameraKey key) {
        return flow.Race->LevelScope->Resolve<IVirtualCameraKeyValueRepository>()
            ->GetCamerasMap()
            .at(key)
            .Get();
    }
    void Enter() { flow.Race->Await(flow.Lobby->OnEnterAsync(), "the lobby's enter"); }
    void Exit() { flow.Race->Await(flow.Lobby->OnExitAsync(), "the lobby's exit"); }
    // The id is compared first, so step_id is looked up only in funnel events and other events
    // need not carry that value.
    bool FunnelStepSent(const std::string& step) const {
        return std::any_of(flow.Analytics->sent.begin(), flow.Analytics->sent.end(), [&](const auto& sent) {
            return sent.id == "Funnel" && sent.values.At("step_id").ToString() == step;
        });
    }

    Testing::GameFlowScope flow;
};

TEST_F(LobbyGameStateTest, EnteringShowsTheLobbyCameraThePlayersPlaneAndTheLobbyScreenUntilExit) {
    // The game camera is switched on beforehand, so finding it off after the enter shows that
    // entering turned it off.
    flow.Race->LevelScope->Resolve<IVirtualCameraService>()->EnableCameraByKey(EVirtualCameraKey::Game, true);
    Engine::AudioSystem::SetRecording(true);
    Enter();
    Engine::AudioSystem::SetRecording(false);

    const std::string music = Audio::Generated::AudioIdentifiers::mus_menu.ToString();
    const auto& calls = Engine::AudioSystem::Calls();
    // The recorded target is the sound's id, a # and a suffix. Matching up to the # keeps out a
    // sound whose id merely starts with the same text.
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const Engine::AudioCall& call) {
        return call.operation == "Start" && call.target.starts_with(music + "#");
    })) << "the menu music plays";
    EXPECT_TRUE(Camera(EVirtualCameraKey::Lobby)->enabled());
    EXPECT_FALSE(Camera(EVirtualCameraKey::Game)->enabled());
    const auto plane = Decorations().PlayerAirplaneLayout();
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->transform().position(), flow.Race->Track->GetPlayerMovementStartPoint());
    EXPECT_TRUE(FunnelStepSent("00_05_core_collect_loading_end"));
    // This reference is taken before the exit because the lobby state drops its own then; the
    // widget can still be asked for its state afterwards.
    const auto lobby = flow.Lobby->LobbyUiReference();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->WidgetState(), WidgetState::Shown);
    EXPECT_GT(flow.Race->Track->TrackLength(), 0.0);

    Exit();
    EXPECT_EQ(Decorations().PlayerAirplaneLayout(), nullptr);
    EXPECT_NE(lobby->WidgetState(), WidgetState::Shown);
    EXPECT_EQ(flow.Lobby->LobbyUiReference(), nullptr);
}

// The user's point first, then the bots' points in the reverse of the order the track
// service made them (the same seed makes them again).
TEST_F(LobbyGameStateTest, TheStartPointsAreTheUsersPointThenTheBotsPointsReversed) {
    // Seeding directly before the enter and again before the direct call makes both draw the same
    // numbers. A random draw added to the enter ahead of the start points would break the match.
    Engine::Random::InitState(77);
    Enter();
    const auto points = flow.Race->Track->GetMovementStartPoints();

    Engine::Random::InitState(77);
    auto bots = flow.Race->Track->GenerateMovementStartTrackPoints(3, 0.0f, {0.0f, 10.0f});
    ASSERT_EQ(points.size(), 4u);
    EXPECT_TRUE(points[0].IsUser);
    EXPECT_EQ(points[0].Pos,
              flow.Race->Track->WorldPointToTrackPoint(flow.Race->Track->GetPlayerMovementStartPoint()));
    // points[0] is the user's, so the bots start at index 1: points[1] equals bots[2], points[2]
    // equals bots[1] and points[3] equals bots[0].
    for (std::size_t i = 0; i < bots.size(); ++i) {
        EXPECT_FALSE(points[i + 1].IsUser);
        EXPECT_TRUE(points[i + 1].Pos.Equals(bots[bots.size() - 1 - i].Pos)) << i;
    }
}

// A click is taken once: its number (at least 1) is saved as the level to play, the finish
// mark is cleared and the level loads; clicks while it loads are ignored, and after a failed
// load a click is taken again.
TEST_F(LobbyGameStateTest, ALevelClickSavesTheLevelToPlayClearsTheMarkAndLoadsOnce) {
    Enter();
    // Level 5 and a set mark differ from the expected end state, so the click must change both. No
    // frame runs between the three clicks, so the three-frame load is still going when the second
    // and third arrive.
    PlayerState().SaveLevelData(LevelData(5));
    PlayerState().SetDirtyFinishLevel(true);
    flow.Levels->loadFrames = 3;

    flow.Lobby->HandleOnClickLoadLevel(0);
    flow.Lobby->HandleOnClickLoadLevel(2);
    flow.Lobby->HandleOnClickOffsetLoadLevel(true);
    flow.Race->Engine.RunFrames(5);
    EXPECT_EQ(flow.Levels->loads, std::vector<int>{1});
    EXPECT_EQ(PlayerState().LoadLevelId(), 1);
    EXPECT_FALSE(PlayerState().IsDirtyFinishLevel());
    EXPECT_EQ(flow.Levels->completedLoads, 1);
}

TEST_F(LobbyGameStateTest, AfterAFailedLoadTheNextClickLoadsAgain) {
    flow.Levels->failLoads = true;
    // The level service notes the request even when it fails, so both 2 and 3 are in the list at
    // the end. Frames must run before the second click, because the failure arrives during them.
    flow.Lobby->HandleOnClickLoadLevel(2);
    flow.Race->Engine.RunFrames(3);
    EXPECT_TRUE(flow.Race->Engine.Console().Contains("the level scene did not load"));

    flow.Levels->failLoads = false;
    flow.Lobby->HandleOnClickLoadLevel(3);
    flow.Race->Engine.RunFrames(3);
    EXPECT_EQ(flow.Levels->loads, (std::vector<int>{2, 3}));
    EXPECT_EQ(PlayerState().LoadLevelId(), 3);
}

// Previous from level 1 saves and loads level 1 (the level service plays 0 as 1); next from
// level 1 is level 2.
TEST(LobbyGameStateOffsetTest, TheOffsetLoadsGoFromTheLevelBeingPlayed) {
    // false asks for the previous level and true for the next. A new scope for each keeps the
    // first load and saved level out of the second check.
    for (const auto& [direction, expected] : {std::pair{false, 1}, std::pair{true, 2}}) {
        Testing::GameFlowScope scope;
        scope.Levels->SetPassThroughLevelIndex(1);
        scope.Lobby->HandleOnClickOffsetLoadLevel(direction);
        scope.Race->Engine.RunFrames(2);
        EXPECT_EQ(scope.Levels->loads, std::vector<int>{expected}) << direction;
        EXPECT_EQ(scope.Race->ApplicationScope->Resolve<IPlayerStateService>()->LoadLevelId(), expected)
            << direction;
    }
}

// The level scope ends while the scene loads; the load goes on with the application's
// services only.
TEST_F(LobbyGameStateTest, ALoadOutlivesTheLevelScopeThatStartedIt) {
    flow.Levels->loadFrames = 3;
    flow.Lobby->HandleOnClickLoadLevel(2);
    // What was built on the level scope goes first, then the scope itself, all before the
    // three-frame load has had a single frame. Four frames then let it finish.
    flow.Lobby.reset();
    flow.Feature.reset();
    flow.FinishState.reset();
    flow.Fsm.reset();
    flow.Race->State.reset();
    flow.Race->LevelScope->Dispose();
    flow.Race->Engine.RunFrames(4);
    EXPECT_EQ(flow.Levels->completedLoads, 1);
}

class LobbyTrackTest : public ::testing::TestWithParam<std::tuple<int, int, bool>> {};

// Saved level, level scenes, whether a track row exists for the scene number (the content
// has track_config_001 to 003).
TEST_P(LobbyTrackTest, TheTrackRowIsTheSavedLevelsSceneNumber) {
    const auto [saved, maxLevel, found] = GetParam();
    Testing::RaceStateScope::Options options;
    options.MaxLevel = maxLevel;
    Testing::GameFlowScope flow(options);
    flow.Race->ApplicationScope->Resolve<IPlayerStateService>()->SaveLevelData(LevelData(saved));
    // The task is kept rather than passed to Await, so that its error can be taken from GetResult
    // and compared. Completion is checked first, so an enter that hangs is reported as such.
    auto enter = flow.Lobby->OnEnterAsync();
    flow.Race->RunUntil([&] { return enter.IsCompleted(); });
    ASSERT_TRUE(enter.IsCompleted());
    if (found) {
        EXPECT_NO_THROW(enter.GetResult());
        return;
    }
    try {
        enter.GetResult();
        FAIL() << "the enter did not fail";
    } catch (const GameException& error) {
        EXPECT_STREQ(error.what(), "No track for level 'track_config_010'");
    }
    EXPECT_EQ(flow.Lobby->LobbyUiReference(), nullptr);
}

// Scene numbers start at 1 and wrap at the level count: level 12 of 10 scenes gives 2 and level 6
// of 3 gives 3, both with a row, while level 10 of 10 stays 10, which has none.
INSTANTIATE_TEST_SUITE_P(Levels, LobbyTrackTest,
                         ::testing::Values(std::tuple{12, 10, true}, std::tuple{10, 10, false},
                                           std::tuple{6, 3, true}));

}  // namespace
}  // namespace KalvoraGames::Zelvane
