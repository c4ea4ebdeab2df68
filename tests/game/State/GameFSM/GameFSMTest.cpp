/*
 * Checks the order in which the state machine leaves one state, publishes the next and enters it,
 * and what remains current when a step fails. Recording states stand in for the four real ones and
 * write their calls into one shared log, and a subscription to the current state writes its
 * notifications into the same log. Comparing that log therefore gives the relative order of exits,
 * publications and enters. The factory under the machine maps keys to these states.
 */
#include "game/Scripts/State/GameFSM/GameFSM.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Tasks/Waits.h"
#include "foundation/ReactiveTypes/Runtime/Extensions/ReactiveTypesExtension.h"
#include "game/Scripts/GameException.h"
#include "game/Scripts/State/GameFSM/GameStateFactory.h"
#include "game/Scripts/State/GameFSM/NullGameState.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane {
namespace {

using StatePtr = std::shared_ptr<IGameState>;

// A state that writes "enter <name>" and "exit <name>" into the shared log, takes a frame to
// enter when told to, and fails its enter or exit when told to.
template <class TMarker>
class RecordingState final : public TMarker {
public:
    RecordingState(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}

    // The entry is logged before any wait or failure, so the log shows that an enter began, not
    // that it succeeded.
    Engine::Task<> OnEnterAsync() override {
        _log.push_back("enter " + _name);
        // Works as a switch: any positive value waits for one frame.
        if (enterFrames > 0) {
            auto frame = Engine::Tasks::NextFrame();
            co_await frame;
        }
        if (failEnter) {
            throw std::runtime_error("enter failed");
        }
    }
    Engine::Task<> OnExitAsync() override {
        _log.push_back("exit " + _name);
        if (failExit) {
            throw std::runtime_error("exit failed");
        }
        // Makes the body a coroutine, since nothing else in it awaits.
        co_return;
    }

    int enterFrames = 0;
    bool failEnter = false;
    bool failExit = false;

private:
    std::string _name;
    // A reference, so the log has to outlive the states; the fixture declares it before them.
    std::vector<std::string>& _log;
};

class GameFSMTest : public ::testing::Test {
protected:
    // Gives a task up to ten frames, so one that hangs cannot block the run. Taking the result
    // rethrows what the task failed with, which the failure tests rely on.
    template <class T>
    T Run(Engine::Task<T>& task) {
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) {
            engine.RunFrames(1);
        }
        return task.GetResult();
    }
    StatePtr Switch(EGameStateKey key) {
        auto task = fsm.SwitchStateAsync(key);
        return Run(task);
    }

    Testing::TestEngine engine;
    std::vector<std::string> log;
    std::shared_ptr<RecordingState<IPreGameState>> preGame =
        std::make_shared<RecordingState<IPreGameState>>("pre", log);
    std::shared_ptr<RecordingState<ILobbyGameState>> lobby =
        std::make_shared<RecordingState<ILobbyGameState>>("lobby", log);
    std::shared_ptr<RecordingState<IGameplayGameState>> race =
        std::make_shared<RecordingState<IGameplayGameState>>("race", log);
    std::shared_ptr<RecordingState<IFinishGameState>> finish =
        std::make_shared<RecordingState<IFinishGameState>>("finish", log);
    GameFSM fsm{std::make_shared<GameStateFactory>(preGame, lobby, race, finish)};
    // Declared last and so destroyed first, before the machine and the log its callback uses. The
    // final argument suppresses a call for the value present at subscription; otherwise the log
    // would begin with an extra "published other".
    std::shared_ptr<KalvoraGames::IDisposable> published =
        ReactiveTypes::ReactiveTypesExtension::SubscribeOnValueChanged(
            fsm.CurrentState(),
            [this](const StatePtr& state) {
                // Tells just the race apart; any other state, the empty one included, is logged as
                // "other".
                log.push_back("published " + std::string(state == race ? "race" : "other"));
            },
            false);
};

TEST_F(GameFSMTest, TheFactoryGivesTheSingletonsByKeyAndANewEmptyStateForNone) {
    GameStateFactory factory(preGame, lobby, race, finish);
    const std::vector<std::pair<EGameStateKey, StatePtr>> cases = {{EGameStateKey::PreGame, preGame},
                                                                   {EGameStateKey::Lobby, lobby},
                                                                   {EGameStateKey::Game, race},
                                                                   {EGameStateKey::PostGame, finish}};
    for (const auto& [key, expected] : cases) {
        auto made = factory.CreateAsync(key);
        ASSERT_TRUE(made.IsCompleted()) << ToString(key);
        EXPECT_EQ(made.GetResult(), expected) << ToString(key);
    }
    auto first = factory.CreateAsync(EGameStateKey::None);
    auto second = factory.CreateAsync(EGameStateKey::None);
    EXPECT_NE(dynamic_cast<NullGameState*>(first.GetResult().get()), nullptr);
    // Two requests for the empty state must give two objects, unlike the shared instances above. A
    // later test depends on this, because switching from empty to empty counts as a change.
    EXPECT_NE(first.GetResult(), second.GetResult());
}

TEST_F(GameFSMTest, ASwitchExitsTheCurrentStatePublishesTheNextAndYieldsItOnceEntered) {
    EXPECT_NE(dynamic_cast<NullGameState*>(fsm.CurrentState().Value().get()), nullptr);
    Switch(EGameStateKey::Lobby);
    // Drops the entries of the preparing switch, so that the comparison covers the second switch
    // alone.
    log.clear();
    race->enterFrames = 1;

    auto task = fsm.SwitchStateAsync(EGameStateKey::Game);
    EXPECT_FALSE(task.IsCompleted()) << "the race takes a frame to enter";
    // The machine is caught between publication and the end of the enter: observers already see
    // the race while the caller's task is still pending.
    EXPECT_EQ(fsm.CurrentState().Value(), race) << "published before its enter completed";
    EXPECT_EQ(Run(task), race);
    EXPECT_EQ(log, (std::vector<std::string>{"exit lobby", "published race", "enter race"}));
}

TEST_F(GameFSMTest, SwitchingToTheCurrentStateExitsAndEntersItAgainWithoutNotifying) {
    Switch(EGameStateKey::Game);
    log.clear();
    Switch(EGameStateKey::Game);
    // The instance is the same, so the published value does not change and subscribers hear
    // nothing, although exit and enter both run.
    EXPECT_EQ(log, (std::vector<std::string>{"exit race", "enter race"}));
}

TEST_F(GameFSMTest, EverySwitchToNoneMakesANewEmptyState) {
    const auto first = Switch(EGameStateKey::None);
    const auto second = Switch(EGameStateKey::None);
    EXPECT_NE(first, second);
    EXPECT_EQ(fsm.CurrentState().Value(), second);
    // Empty states write no entries of their own, which leaves the two notifications: one for
    // leaving the initial empty state and one for the second new object.
    EXPECT_EQ(log, (std::vector<std::string>{"published other", "published other"}));
}

// The factory's assertion is logged, the switch throws, and nothing is exited.
TEST_F(GameFSMTest, AKeyWithoutAStateFailsTheSwitchAndKeepsTheCurrentState) {
    Switch(EGameStateKey::Lobby);
    log.clear();
    // The number has no state in the factory. The next state is obtained before the current one is
    // exited, so the failure leaves the lobby untouched.
    auto task = fsm.SwitchStateAsync(static_cast<EGameStateKey>(9));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), GameException);
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, ": ASSERTED: target != null , key: 9"));
    EXPECT_EQ(fsm.CurrentState().Value(), lobby);
    EXPECT_TRUE(log.empty());
}

// The publication separates the two outcomes: an exit fails before it and the lobby stays current,
// an enter fails after it and the race is already current. There is no rollback.
TEST_F(GameFSMTest, AFailedExitKeepsTheOldStateAndAFailedEnterLeavesTheNewOneCurrent) {
    Switch(EGameStateKey::Lobby);
    lobby->failExit = true;
    auto exit = fsm.SwitchStateAsync(EGameStateKey::Game);
    EXPECT_THROW(Run(exit), std::runtime_error);
    EXPECT_EQ(fsm.CurrentState().Value(), lobby);

    // The lobby is still current, so its exit has to succeed before the race's enter can be
    // reached.
    lobby->failExit = false;
    race->failEnter = true;
    auto enter = fsm.SwitchStateAsync(EGameStateKey::Game);
    EXPECT_THROW(Run(enter), std::runtime_error);
    EXPECT_EQ(fsm.CurrentState().Value(), race);
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
