/*
 * Plays a composed level through its main flow: lobby, race, finish, restart and leaving, and
 * checks the states, screens, planes, saved data and analytics at each stage. The fixture owns the
 * flow and sends commands either through game events or through the feature's own handlers. Much
 * of the work spans frames, so tests run frames until a condition holds, then inspect what is
 * left. The order matters throughout: Play has to start the game before it emits the play event,
 * and planes that have finished stay counted as landing flights until the last step of a restart
 * or a leave.
 */
#include "game/Scripts/Game/Main/GameMainFeature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Input/Input.h"
#include "engine/Loop/Time.h"
#include "engine/UI/Screen.h"
#include "foundation/ReactiveTypes/Runtime/Extensions/ReactiveTypesExtension.h"
#include "game/Scripts/Airplane/Bots/BotsConfig.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsController.h"
#include "game/Scripts/Analytics/GameInfoDataService.h"
#include "game/Scripts/GlobalEvents/GameEvents.h"
#include "game/Scripts/Input/DragComponent.h"
#include "game/Scripts/PlayerState/IPlayerStateService.h"
#include "game/Scripts/State/GameFSM/FinishGameState.h"
#include "game/Scripts/State/GameFSM/GameFSM.h"
#include "game/Scripts/State/GameFSM/GameplayGameState.h"
#include "game/Scripts/State/GameFSM/LobbyGameState.h"
#include "game/Scripts/State/GameFSM/PreGameState.h"
#include "game/Scripts/Track/ITrackService.h"
#include "game/Scripts/UI/GameScreen/GameScreenViewModel.h"
#include "tests/support/GameFlowScope.h"
#include "ui-service/Runtime/Core/UIReference.h"

namespace KalvoraGames::Zelvane {
namespace {

using Plane = std::shared_ptr<IAirplaneLogic>;
using WidgetState = UISystem::IUIWidget::UIWidgetState;

// Needs a plane that is still there: User() and AnyBot() can return null, and this dereferences
// without a check.
MovementPhysicsController& Movement(const Plane& plane) {
    return *plane->PhysicsController()->MovementController();
}
bool IsBot(const Plane& plane) {
    return !plane->AirplanePilot()->IsUser();
}

// A level of three bots composed for the game flow, its feature driven through the game
// events and the game screen's commands as the screens raise them.
class GameMainFeatureTest : public ::testing::Test {
protected:
    // Static because it runs while the fixture's flow member is still being built. Together with
    // the player, three bots make a race of four planes.
    static Testing::RaceStateScope::Options ThreeBots() {
        Testing::RaceStateScope::Options options;
        options.EditBots = [](BotsConfig& config) { config.BotsPerLevelCount = 3; };
        return options;
    }

    GameMainFeatureTest() : flow(ThreeBots()) {}
    // Touches are global input state, so they are cleared here even if a test stops before lifting
    // its finger.
    ~GameMainFeatureTest() override { Engine::Input::Reset(); }

    Testing::RaceStateScope& Race() { return *flow.Race; }
    GameEvents& Events() { return *Race().Events; }
    IPlayerStateService& PlayerState() { return *Race().ApplicationScope->Resolve<IPlayerStateService>(); }
    const std::shared_ptr<IGameState>& Current() { return flow.Fsm->CurrentState().Value(); }
    // Tests the current state's dynamic type, so a state derived from TState counts too, and an
    // empty state gives false.
    template <class TState>
    bool IsIn() {
        return dynamic_cast<TState*>(Current().get()) != nullptr;
    }
    bool RunUntil(const std::function<bool()>& done) { return Race().RunUntil(done); }
    // Measures time on the engine's clock and runs frames until it is reached, so the frame count
    // follows from the frame length.
    void RunSeconds(double seconds) {
        const double until = Engine::Time::realtimeSinceStartup() + seconds;
        RunUntil([&] { return Engine::Time::realtimeSinceStartup() >= until; });
    }

    // Play from the lobby, until the game screen is open.
    void Play() {
        Race().Await(flow.Feature->StartGame(), "the game's start");
        Events().PlayInitiated().Emit();
        // The play event only starts the switch; the open game screen marks its end. A failed
        // assertion returns from this helper but does not stop the test that called it.
        ASSERT_TRUE(RunUntil([&] { return flow.Feature->GameScreenReference() != nullptr; }));
    }
    // Null once the player's plane has finished or the race has been cleared.
    Plane User() { return Race().Airplanes->UserPlayer(); }
    // Returns a shared handle, so the plane can still be examined after it has left the race. Null
    // when no bot is racing.
    Plane AnyBot() {
        for (const auto& plane : Race().Airplanes->GetAirplanesInner()) {
            if (IsBot(plane)) {
                return plane;
            }
        }
        return nullptr;
    }
    // Sorted, so front() is the lowest id and back() the highest, whatever order the race keeps
    // its planes in.
    std::vector<int> PlaneIds() {
        std::vector<int> ids;
        for (const auto& plane : Race().Airplanes->GetAirplanesInner()) {
            ids.push_back(plane->PlayerId().Id);
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Finds the first recorded entry with this id, skipping records of other kinds. The pointer
    // leads into the recorder's own list and is null if nothing matches.
    const Testing::RecordingAnalyticsService::Sent* Sent(const std::string& id) {
        for (const auto& sent : flow.Analytics->sent) {
            if (sent.id == id && sent.kind == "event") {
                return &sent;
            }
        }
        return nullptr;
    }
    // Funnel steps share one event id and differ only in step_id. The id is compared first, so
    // step_id is read only from funnel entries.
    bool FunnelStepSent(const std::string& step) {
        return std::any_of(flow.Analytics->sent.begin(), flow.Analytics->sent.end(), [&](const auto& sent) {
            return sent.id == "Funnel" && sent.values.At("step_id").ToString() == step;
        });
    }

    Testing::GameFlowScope flow;
};

TEST_F(GameMainFeatureTest, StartGameEntersThePreGameStateThenTheLobby) {
    std::vector<std::string> states;
    auto subscription = ReactiveTypes::ReactiveTypesExtension::SubscribeOnValueChanged(
        flow.Fsm->CurrentState(),
        [&](const std::shared_ptr<IGameState>& state) {
            // A state of another type is recorded as "other", so an unexpected stop between the
            // two makes the comparison fail instead of going unnoticed.
            states.push_back(dynamic_cast<PreGameState*>(state.get()) != nullptr     ? "pre"
                             : dynamic_cast<LobbyGameState*>(state.get()) != nullptr ? "lobby"
                                                                                     : "other");
        },
        false);
    Race().Await(flow.Feature->StartGame(), "the game's start");
    // The callback writes to a local list, while the state machine outlives this test body.
    subscription->Dispose();
    EXPECT_EQ(states, (std::vector<std::string>{"pre", "lobby"}));
    EXPECT_EQ(flow.Lobby->LobbyUiReference()->WidgetState(), WidgetState::Shown);
}

// The game screen opens once the race has been entered; its drag area is Active and steers
// the player's plane towards the finger.
TEST_F(GameMainFeatureTest, PlayEntersTheRaceAndOpensTheGameScreenWhoseDragAreaSteers) {
    Play();
    EXPECT_EQ(flow.Lobby->LobbyUiReference(), nullptr) << "the lobby closed";
    EXPECT_TRUE(IsIn<GameplayGameState>());
    EXPECT_EQ(flow.Feature->GameScreenReference()->WidgetState(), WidgetState::Shown);
    auto* viewModel =
        dynamic_cast<GameScreenViewModel*>(flow.Feature->GameScreenReference()->Widget()->ViewModel());
    ASSERT_NE(viewModel, nullptr);
    ASSERT_NE(viewModel->DragComponent(), nullptr);
    EXPECT_EQ(viewModel->DragComponent()->State(), DragComponent::EState::Active);

    // The finger stays at half the height, so only its horizontal position changes between the two
    // touches.
    const float height = static_cast<float>(Engine::Screen::height()) * 0.5f;
    const float width = static_cast<float>(Engine::Screen::width());
    // Holds the sideways position at the start, after the left touch and after the right touch.
    // From a start at 0, the second value must be below -1, and the third more than 2 above the
    // second.
    std::vector<float> sideways{Movement(User()).LayoutPosition().x};
    for (float finger : {0.2f, 0.8f}) {
        Engine::Input::SetTouches({{0, Engine::Vector2(finger * width, height)}});
        Race().Engine.RunFrames(90);
        sideways.push_back(Movement(User()).LayoutPosition().x);
    }
    Engine::Input::SetTouches({});
    EXPECT_LT(sideways[1], sideways[0] - 1.0f) << "a finger on the left steers left";
    EXPECT_GT(sideways[2], sideways[1] + 2.0f) << "a finger on the right steers right";
}

// One race state enter: the player is plane 1 and the three bots are 2 to 4.
TEST_F(GameMainFeatureTest, APlayWhileThePreviousPlayIsStillSwitchingIsIgnored) {
    Race().Await(flow.Feature->StartGame(), "the game's start");
    Events().PlayInitiated().Emit();
    // Emitted before a frame has run, so the first play is still on its way.
    Events().PlayInitiated().Emit();
    ASSERT_TRUE(RunUntil([&] { return flow.Feature->GameScreenReference() != nullptr; }));
    // Gives a second race enter time to show up; it would add planes or change the ids.
    Race().Engine.RunFrames(5);
    EXPECT_EQ(PlaneIds(), (std::vector<int>{1, 2, 3, 4}));
}

// The finish screen opens only after the finish state's one-second wait and the game
// screen's animated close.
TEST_F(GameMainFeatureTest, ThePlayersFinishMarksTheLevelSendsLevelEndAndSwapsTheScreens) {
    // Fixes the level number that the maximum level and the funnel step are checked against below.
    flow.Levels->SetPassThroughLevelIndex(1);
    Play();
    // -1 stands for "not finished yet"; the callback replaces it with a clock time of zero or
    // more.
    double finishedAt = -1.0;
    auto finished = Events().PlayerFinished().Subscribe(
        [&](const Plane&) { finishedAt = Engine::Time::realtimeSinceStartup(); });
    // Only moves the plane close to the end. It still has to fly over the finish, so the finish
    // event comes from the race itself and not from the test.
    flow.Feature->HandleOnCheatFinishClicked();
    ASSERT_TRUE(RunUntil([&] { return finishedAt >= 0.0; }));
    finished->Dispose();
    EXPECT_EQ(User(), nullptr) << "the player's plane left the race";
    EXPECT_EQ(Race().Finish->FinishedAirplanesCount(), 1);
    EXPECT_TRUE(PlayerState().IsDirtyFinishLevel());
    EXPECT_EQ(flow.GameInfo->MaxLevel(), 1);
    EXPECT_TRUE(FunnelStepSent("01_10_level1_complete"));
    const auto* levelEnd = Sent("LevelEnd");
    ASSERT_NE(levelEnd, nullptr);
    std::vector<std::string> keys;
    for (const auto& [key, value] : levelEnd->values) {
        keys.push_back(key);
    }
    // Compares the whole list, so an added, missing, renamed or reordered key fails as well.
    EXPECT_EQ(keys, (std::vector<std::string>{"level_time_real", "first_crush_time", "amount_crushes",
                                              "finish_place", "result_final"}));
    EXPECT_EQ(levelEnd->values.At("result_final").ToString(), "win");
    EXPECT_EQ(levelEnd->values.At("amount_crushes").ToString(), "0");
    EXPECT_GT(std::stof(levelEnd->values.At("level_time_real").ToString()), 0.0f);
    ASSERT_TRUE(RunUntil([&] { return IsIn<FinishGameState>(); })) << "after the race state's exit";
    // Entering the finish state does not close the game screen yet; it stays up during the wait
    // that follows.
    EXPECT_EQ(flow.Feature->GameScreenReference()->WidgetState(), WidgetState::Shown);

    ASSERT_TRUE(RunUntil([&] { return flow.Feature->FinishScreenReference() != nullptr; }));
    // Counted from the finish event, so it includes the time taken by the race's exit and the
    // screen's close. Hence a lower bound only.
    EXPECT_GE(Engine::Time::realtimeSinceStartup() - finishedAt, 1.0);
    EXPECT_EQ(flow.Feature->GameScreenReference(), nullptr);
    EXPECT_EQ(flow.Feature->FinishScreenReference()->WidgetState(), WidgetState::Shown);
}

TEST_F(GameMainFeatureTest, ABotsFinishStartsItsLandingFlightAndTakesItOutOfTheRaceOnly) {
    Play();
    const auto bot = AnyBot();
    ASSERT_NE(bot, nullptr);
    // Raised directly, so the bot need not reach the finish line. The effects checked next must
    // already be there when the call returns.
    Events().BotFinished().Emit(bot);
    EXPECT_EQ(Race().Finish->FinishedAirplanesCount(), 1);
    const auto& planes = Race().Airplanes->GetAirplanesInner();
    EXPECT_EQ(std::find(planes.begin(), planes.end(), bot), planes.end());
    EXPECT_EQ(bot->State(), EAirplaneLogicState::Disposed);
    // Gives a mistaken state change time to happen before the race is checked to be still running.
    Race().Engine.RunFrames(3);
    EXPECT_TRUE(IsIn<GameplayGameState>());
    EXPECT_EQ(Sent("LevelEnd"), nullptr);
    EXPECT_FALSE(PlayerState().IsDirtyFinishLevel());
}

TEST_F(GameMainFeatureTest, RestartRebuildsTheRaceWithANewGameScreenThenRemovesTheLandingFlights) {
    Play();
    // Leaves one landing flight behind, which makes the moment of its removal visible.
    Events().BotFinished().Emit(AnyBot());
    const auto oldScreen = flow.Feature->GameScreenReference();
    // Taken after the bot's finish, so it holds the three planes still racing.
    const auto oldIds = PlaneIds();
    flow.Feature->HandleOnRestartClicked();
    EXPECT_EQ(oldScreen->WidgetState(), WidgetState::Closed) << "closed without animation at once";
    // No frame has run since the click: closing the screen and clearing the planes belong to the
    // immediate part of a restart, rebuilding to the later one.
    EXPECT_TRUE(Race().Airplanes->GetAirplanesInner().empty());
    EXPECT_EQ(Race().Finish->FinishedAirplanesCount(), 1) << "removed last";

    ASSERT_TRUE(RunUntil([&] { return flow.Feature->GameScreenReference() != nullptr; }));
    EXPECT_NE(flow.Feature->GameScreenReference(), oldScreen);
    EXPECT_EQ(Race().Finish->FinishedAirplanesCount(), 0);
    EXPECT_TRUE(IsIn<GameplayGameState>());
    const auto ids = PlaneIds();
    ASSERT_EQ(ids.size(), 4u);
    // The lowest new id must lie above the highest old one, so no id of a plane from the old race
    // comes back.
    EXPECT_GT(ids.front(), oldIds.back()) << "ids go on rising";
}

// A restart during the post-game wait ends that finish: no finish screen over the new race.
TEST_F(GameMainFeatureTest, ARestartDuringThePostGameWaitNeverOpensTheFinishScreen) {
    Play();
    Events().PlayerFinished().Emit(User());
    // Long enough to enter the finish state, but short enough to remain within its one-second
    // wait; the next assertion confirms the state.
    Race().Engine.RunFrames(10);
    ASSERT_TRUE(IsIn<FinishGameState>());
    flow.Feature->HandleOnRestartClicked();
    // Twice the length of the wait, so a finish that was still pending would have opened its
    // screen by now.
    RunSeconds(2.0);
    EXPECT_EQ(flow.Feature->FinishScreenReference(), nullptr);
    EXPECT_TRUE(IsIn<GameplayGameState>());
    ASSERT_NE(flow.Feature->GameScreenReference(), nullptr);
    EXPECT_EQ(flow.Feature->GameScreenReference()->WidgetState(), WidgetState::Shown);
    EXPECT_NE(User(), nullptr);
}

// Once back to menu is accepted the level is being left: nothing else is started.
TEST_F(GameMainFeatureTest, CommandsAfterBackToMenuAreIgnored) {
    Play();
    // With level 2 saved, going back loads 2 while going on would load 3. The single 2 in the list
    // of loads therefore shows which command won.
    PlayerState().SaveLevelData(LevelData(2));
    flow.Feature->HandleOnBackToMenuClicked();
    Events().GoToNextLevelClicked().Emit();
    flow.Feature->HandleOnRestartClicked();
    Events().PlayInitiated().Emit();
    RunSeconds(0.5);
    EXPECT_EQ(flow.Levels->loads, std::vector<int>{2});
    EXPECT_EQ(PlayerState().LoadLevelId(), 2);
    EXPECT_EQ(flow.Feature->GameScreenReference(), nullptr);
    EXPECT_TRUE(Race().Airplanes->GetAirplanesInner().empty());
}

TEST_F(GameMainFeatureTest, CheatFinishPutsThePlayer50BeforeTheEndAtItsSpeedAndNeedsAPlayer) {
    flow.Feature->CheatFinish(50.0f);  // no planes yet: nothing
    Play();
    Race().Engine.RunFrames(30);
    // Read just before the jump, with no frame in between, so the speed can be compared with the
    // one after it.
    const auto velocity = Movement(User()).LayoutVelocity();
    flow.Feature->HandleOnCheatFinishClicked();
    const auto position = Movement(User()).LayoutPosition();
    // On a track of length 1000, for instance, the plane would land at 950, and in the middle,
    // since x is set to 0.
    EXPECT_FLOAT_EQ(position.z, static_cast<float>(Race().Track->TrackLength()) - 50.0f);
    EXPECT_FLOAT_EQ(position.x, 0.0f);
    EXPECT_TRUE(Movement(User()).LayoutVelocity().Equals(velocity));
}

// The level scope ends during the load, as a scene change ends it; the sequence's last step
// still runs on the services it holds.
TEST_F(GameMainFeatureTest, ALeaveOutlivesTheLevelScopeThatStartedIt) {
    Play();
    // Stretches the load over several frames, so that the level scope can end in the middle of it.
    flow.Levels->loadFrames = 3;
    Events().GoToNextLevelClicked().Emit();
    Race().Engine.RunFrames(1);
    // The fixture gives up its own handles before the scope is disposed. From here on the sequence
    // can't lean on them and has to live on what it holds itself.
    flow.Feature.reset();
    flow.Lobby.reset();
    flow.FinishState.reset();
    flow.Fsm.reset();
    Race().State.reset();
    Race().LevelScope->Dispose();
    Race().Engine.RunFrames(4);
    EXPECT_EQ(flow.Levels->completedLoads, 1);
    // Removing the landing flights is the last step, so a zero after the completed load shows that
    // the sequence ran to its end.
    EXPECT_EQ(Race().Finish->FinishedAirplanesCount(), 0);
}

TEST_F(GameMainFeatureTest, DisposingClosesTheScreensAndEndsTheSubscriptions) {
    Play();
    // Kept in a local, because the feature gives up its reference when it is disposed.
    const auto screen = flow.Feature->GameScreenReference();
    flow.Feature->Dispose();
    Race().Engine.RunFrames(2);
    EXPECT_NE(screen->WidgetState(), WidgetState::Shown);
    // Neither event may have an effect now: play would open a new game screen, and back to menu
    // would add a load.
    Events().PlayInitiated().Emit();
    Events().BackToMenuClicked().Emit();
    Race().Engine.RunFrames(3);
    EXPECT_EQ(flow.Feature->GameScreenReference(), nullptr);
    EXPECT_TRUE(flow.Levels->loads.empty());
}

// One way of leaving after a finish: the command, the level saved beforehand, the level that must
// be loaded and saved, and whether the finish mark is still set afterwards.
struct LeaveCase {
    const char* command;
    int saved;
    int expectedLevel;
    bool expectedMark;
};

class GameMainFeatureLeaveTest : public GameMainFeatureTest,
                                 public ::testing::WithParamInterface<LeaveCase> {};

// After a finish: back to menu saves and reloads the saved level and keeps the mark; next
// saves and loads the one after it and clears the mark. A saved 0 counts as level 1. The
// reset runs first, the landing flights go once the load is done.
TEST_P(GameMainFeatureLeaveTest, LeavingAfterAFinishSavesAndLoadsTheLevel) {
    const auto& param = GetParam();
    Play();
    // Adds one landing flight, so the count can show 1 during the load and 0 after it.
    Events().BotFinished().Emit(AnyBot());
    PlayerState().SaveLevelData(LevelData(param.saved));
    // Set by hand, since only a bot has finished. Starting from true lets the cases tell a kept
    // mark from a cleared one.
    PlayerState().SetDirtyFinishLevel(true);
    flow.Levels->loadFrames = 3;
    if (std::string(param.command) == "back") {
        Events().BackToMenuClicked().Emit();
    } else {
        Events().GoToNextLevelClicked().Emit();
    }
    // Two frames of a three-frame load: the reset and the save are already visible, while the load
    // is not finished. The three frames further down carry it past its end.
    Race().Engine.RunFrames(2);
    EXPECT_EQ(flow.Feature->GameScreenReference(), nullptr);
    EXPECT_TRUE(Race().Airplanes->GetAirplanesInner().empty());
    EXPECT_EQ(flow.Levels->loads, std::vector<int>{param.expectedLevel});
    EXPECT_EQ(PlayerState().LoadLevelId(), param.expectedLevel);
    EXPECT_EQ(PlayerState().IsDirtyFinishLevel(), param.expectedMark);
    EXPECT_FALSE(IsIn<GameplayGameState>());
    EXPECT_EQ(Race().Finish->FinishedAirplanesCount(), 1) << "the load is still running";

    Race().Engine.RunFrames(3);
    EXPECT_EQ(flow.Levels->completedLoads, 1);
    EXPECT_EQ(Race().Finish->FinishedAirplanesCount(), 0);
}

// Level 4 gives 4 for back and 5 for next. A saved 0 is first raised to 1, so back gives 1 and
// next gives 2 rather than 1.
INSTANTIATE_TEST_SUITE_P(Commands, GameMainFeatureLeaveTest,
                         ::testing::Values(LeaveCase{"back", 4, 4, true}, LeaveCase{"next", 4, 5, false},
                                           LeaveCase{"back", 0, 1, true}, LeaveCase{"next", 0, 2, false}));

}  // namespace
}  // namespace KalvoraGames::Zelvane
