#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/Core/IEvent.h"
#include "engine/Loop/Time.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Serialization/JsonText.h"
#include "engine/UI/Button.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsController.h"
#include "game/Scripts/Game/Main/GameMainFeature.h"
#include "game/Scripts/Input/DragComponent.h"
#include "game/Scripts/Installers/Level/LevelInstaller.h"
#include "game/Scripts/UI/FinishScreen/FinishScreenViewLayout.h"
#include "game/Scripts/UI/GameScreen/GameScreenViewLayout.h"
#include "game/Scripts/UI/LobbyScreen/LobbyScreenViewLayout.h"
#include "tests/support/RaceHarness.h"

namespace KalvoraGames::Zelvane {
namespace {

using Testing::RaceHarness;

constexpr int kLongestRaceSteps = 20000;
// A seed whose weaving player meets an obstacle early in Level_001.
constexpr int kCrashSeed = 5;

// The finger weaves across the screen as a player dodging down the track.
float WeavingFinger(int step) {
    return 0.5f + 0.3f * std::sin(static_cast<float>(step) * 0.01f);
}

// Weaves for at most `steps` fixed steps, stopping early once `done` holds; true when it did.
bool Weave(RaceHarness& game, int steps, const std::function<bool()>& done = nullptr) {
    for (int step = 0; step < steps; ++step) {
        if (done && done()) {
            return true;
        }
        game.SetFinger(WeavingFinger(step));
        game.StepFixed();
    }
    return done && done();
}

bool UserFinished(const RaceHarness& game) {
    return std::any_of(game.Finishes.begin(), game.Finishes.end(), [](const auto& f) { return f.IsUser; });
}

// A layout counts as shown while its object is active in the hierarchy (pooled layouts wait
// inactive in their stash).
template <class TLayout>
TLayout* Shown() {
    return Engine::FindObjectOfType<TLayout>();
}

Engine::Json SavedState(RaceHarness& game) {
    return Engine::JsonText::ReadFile((game.Engine.DataPath() / "PlayerState.json").string());
}

// An analytics event as a provider got it: its id, with the funnel step or the screen action.
std::string Label(const AnalyticService::IEvent& event) {
    for (const char* detail : {"step_id", "action"}) {
        if (const auto* value = event.Parameters().Find(detail)) {
            return event.Id() + ":" + value->ToString();
        }
    }
    return event.Id();
}

// The events handed to the providers from the `from`-th on; the tech-performance samples,
// taken by the clock, are left out.
std::vector<std::string> Labels(const RaceHarness& game, std::size_t from = 0) {
    std::vector<std::string> labels;
    const auto& events = game.Analytics->Events;
    for (std::size_t i = from; i < events.size(); ++i) {
        if (events[i]->Id() != "LevelTechPerformance") {
            labels.push_back(Label(*events[i]));
        }
    }
    return labels;
}

std::string Joined(const std::vector<std::string>& labels) {
    std::string text;
    for (const auto& label : labels) {
        text += (text.empty() ? "" : ", ") + label;
    }
    return text;
}

// The labels of `chain` arrive in its order, others possibly between them.
::testing::AssertionResult InOrder(const std::vector<std::string>& labels,
                                   const std::vector<std::string>& chain) {
    auto at = labels.begin();
    for (const auto& label : chain) {
        at = std::find(at, labels.end(), label);
        if (at == labels.end()) {
            return ::testing::AssertionFailure()
                   << label << " does not follow its predecessors of the chain in " << Joined(labels);
        }
        ++at;
    }
    return ::testing::AssertionSuccess();
}

float NumberOf(const AnalyticService::IEvent& event, const char* parameter) {
    const auto* value = event.Parameters().Find(parameter);
    if (value == nullptr) {
        return -1.0f;
    }
    if (const auto* number = value->TryGet<float>()) {
        return *number;
    }
    const auto* integer = value->TryGet<std::int32_t>();
    return integer != nullptr ? static_cast<float>(*integer) : -1.0f;
}

const AnalyticService::IEvent* LastEvent(const RaceHarness& game, const std::string& id) {
    const auto& events = game.Analytics->Events;
    const auto found =
        std::find_if(events.rbegin(), events.rend(), [&](const auto& event) { return event->Id() == id; });
    return found == events.rend() ? nullptr : found->get();
}

Engine::Vector3 MovementPosition(const IAirplaneLogic& plane) {
    return plane.PhysicsController()->MovementController()->LayoutPosition();
}

// A first session on a fresh data folder, played through the screens: Level_001's lobby,
// play, the weaving player (indestructible, so one run of the track) to its finish, the finish
// screen's next, Level_002's lobby.
struct Session {
    std::string firstScene;
    Engine::Json firstState;
    bool lobbyShown = false;
    bool finishScreenShown = false;
    std::string nextScene;
    Engine::Json nextState;
    bool nextLobbyShown = false;
    // (plane id, place) of every finish before next was pressed, in finish order.
    std::vector<std::pair<int, int>> places;
    int userPlace = 0;
    std::optional<float> levelEndPlace;
    std::vector<std::string> labels;
};

Session PlayFirstSession() {
    RaceHarness game({.PlayerIndestructible = true});
    Session session;
    session.firstScene = Engine::SceneManager::GetActiveScene()->name();
    session.firstState = SavedState(game);
    session.lobbyShown = Shown<LobbyScreenViewLayout>() != nullptr;
    game.TapPlay();
    Weave(game, kLongestRaceSteps, [&] { return UserFinished(game); });
    game.SetFinger(-1.0f);
    FinishScreenViewLayout* finish = nullptr;
    session.finishScreenShown = game.RunUntil([&] {
        finish = Shown<FinishScreenViewLayout>();
        return finish != nullptr && finish->NextButton.Get() != nullptr &&
               finish->NextButton->sceneObject().activeInHierarchy();
    });
    if (!session.finishScreenShown) {
        return session;
    }
    game.Engine.RunFrames(30);
    for (const auto& record : game.Finishes) {
        session.places.emplace_back(record.PlayerId.Id, record.Place);
        session.userPlace = record.IsUser ? record.Place : session.userPlace;
    }
    if (const auto* levelEnd = LastEvent(game, "LevelEnd")) {
        session.levelEndPlace = NumberOf(*levelEnd, "finish_place");
    }
    game.Tap(*finish->NextButton.Get());
    game.FollowLevelLoad("Level_002");
    game.Engine.RunFrames(2);
    session.nextScene = Engine::SceneManager::GetActiveScene()->name();
    session.nextState = SavedState(game);
    session.nextLobbyShown = Shown<LobbyScreenViewLayout>() != nullptr;
    session.labels = Labels(game);
    return session;
}

class GameFlowIntegrationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { _session = PlayFirstSession(); }
    static void TearDownTestSuite() { _session.reset(); }
    // An empty session when playing it failed (its failure is reported by then).
    static const Session& FirstSession() {
        static const Session none;
        return _session.has_value() ? *_session : none;
    }

private:
    static std::optional<Session> _session;
};

std::optional<Session> GameFlowIntegrationTest::_session;

TEST_F(GameFlowIntegrationTest, AFirstStartPlaysLevelOneToItsFinishAndNextLoadsAndSavesLevelTwo) {
    const auto& session = FirstSession();
    EXPECT_EQ(session.firstScene, "Level_001");
    std::vector<std::string> keys;
    for (const auto& [key, value] : session.firstState.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"LevelData", "DirtyFinishLevel", "InventoryData"}));
    EXPECT_EQ(session.firstState["LevelData"]["LevelId"], 1);
    EXPECT_EQ(session.firstState["DirtyFinishLevel"], false);
    EXPECT_EQ(session.firstState["InventoryData"]["_currentAirplaneConfigId"]["ViewId"]["Id"], "default_001");
    EXPECT_TRUE(session.lobbyShown);

    ASSERT_TRUE(session.finishScreenShown) << "the finish screen did not open";
    ASSERT_GT(session.userPlace, 0);
    EXPECT_EQ(session.levelEndPlace, static_cast<float>(session.userPlace))
        << "LevelEnd names the player's place";
    EXPECT_EQ(session.nextScene, "Level_002");
    EXPECT_TRUE(session.nextLobbyShown);
    EXPECT_EQ(session.nextState["LevelData"]["LevelId"], 2);
    EXPECT_EQ(session.nextState["DirtyFinishLevel"], false);
}

// Every funnel step goes out once per install; level 1's bands follow the track, with
// "01_06_screw_5" on the band between "01_07_screw_8" and "01_08_screw_11". The start-up's
// last two steps and the lobby's first one have no order among them.
TEST_F(GameFlowIntegrationTest, TheEventsAndFunnelStepsOfAFirstSessionArriveInTheirOrder) {
    const auto& labels = FirstSession().labels;
    const std::vector<std::string> startUp = {"SessionStart",
                                              "UserStatus",
                                              "Funnel:00_01_install",
                                              "Funnel:00_02_launchscreen_loading_start",
                                              "LevelLoadingStart",
                                              "LevelLoadingEnd",
                                              "LevelStart",
                                              "Funnel:00_03_launchscreen_loading_end",
                                              "Funnel:00_04_core_collect_loading_start"};
    const std::vector<std::string> levelOne = {"Funnel:00_02_launchscreen_loading_start",
                                               "LevelLoadingStart",
                                               "Funnel:00_05_core_collect_loading_end",
                                               "Funnel:01_01_level1_start",
                                               "Funnel:01_02_click_start_race",
                                               "Funnel:01_03_screw_1",
                                               "Funnel:01_04_screw_2",
                                               "Funnel:01_05_screw_4",
                                               "Funnel:01_07_screw_8",
                                               "Funnel:01_06_screw_5",
                                               "Funnel:01_08_screw_11",
                                               "LevelEnd",
                                               "Funnel:01_10_level1_complete",
                                               "RaceEndScreen:screen_view",
                                               "RaceEndScreen:next",
                                               "Funnel:01_11_click_next_button",
                                               "LevelLoadingStart",
                                               "LevelLoadingEnd",
                                               "LevelStart"};
    const std::vector<std::string> levelTwo = {"Funnel:01_11_click_next_button", "LevelLoadingStart",
                                               "Funnel:02_01_level2_start"};
    EXPECT_TRUE(InOrder(labels, startUp));
    EXPECT_TRUE(InOrder(labels, levelOne));
    EXPECT_TRUE(InOrder(labels, levelTwo));
    EXPECT_TRUE(std::find(labels.begin(), labels.end(), "Funnel:00_04_core_collect_loading_start") <
                std::find(labels.begin(), labels.end(), "Funnel:01_02_click_start_race"));

    // Nothing else: the union of the chains, the second level's load counted twice.
    auto expected = startUp;
    expected.insert(expected.end(), levelOne.begin() + 2, levelOne.end());
    expected.push_back("Funnel:02_01_level2_start");
    auto sortedLabels = labels;
    std::sort(sortedLabels.begin(), sortedLabels.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sortedLabels, expected) << Joined(labels);
}

TEST_F(GameFlowIntegrationTest, TheSameSeedGivesTheSamePlaces) {
    const auto& first = FirstSession();
    const auto second = PlayFirstSession();
    ASSERT_FALSE(first.places.empty());
    EXPECT_EQ(second.places, first.places);
    EXPECT_EQ(second.labels, first.labels);
}

// Back to menu reloads the saved level: a new Level_001 scene whose lobby shows, with the
// race, its screens and its landing flights gone; the saved id stays and so does the finish
// mark of a finished race. Only the reload's events go out (the lobby's steps were reported).
TEST_F(GameFlowIntegrationTest, BackToMenuReloadsTheLevelAndShowsItsLobbyWithTheRaceGone) {
    struct Case {
        const char* from;
        bool finished;
    };
    for (const Case& c : {Case{"the game screen, mid-race", false}, Case{"the finish screen", true}}) {
        SCOPED_TRACE(c.from);
        RaceHarness game({.PlayerIndestructible = true});
        game.TapPlay();
        Weave(game, 150);
        auto* gameScreen = Shown<GameScreenViewLayout>();
        ASSERT_NE(gameScreen, nullptr);
        const Engine::Button* back = gameScreen->BackToMenuButton.Get();
        if (c.finished) {
            game.Tap(*gameScreen->FinishButton.Get());
            FinishScreenViewLayout* finish = nullptr;
            ASSERT_TRUE(game.RunUntil([&] {
                finish = Shown<FinishScreenViewLayout>();
                return finish != nullptr && finish->CloseButton->sceneObject().activeInHierarchy();
            })) << "the cheat finish did not reach the finish screen";
            game.Engine.RunFrames(30);
            back = finish->CloseButton.Get();
        }
        const auto raced = game.Planes;
        const std::size_t eventsBefore = game.Analytics->Events.size();
        game.Tap(*back);
        game.FollowLevelLoad("Level_001");

        EXPECT_NE(Shown<LobbyScreenViewLayout>(), nullptr);
        EXPECT_EQ(Shown<GameScreenViewLayout>(), nullptr);
        EXPECT_EQ(Shown<FinishScreenViewLayout>(), nullptr);
        EXPECT_TRUE(game.Airplanes->GetAirplanesInner().empty());
        EXPECT_TRUE(game.LandingModels().empty());
        for (const auto& plane : raced) {
            EXPECT_EQ(plane->State(), EAirplaneLogicState::Disposed) << "plane " << plane->PlayerId().Id;
        }
        game.Engine.RunFrames(2);
        const auto state = SavedState(game);
        EXPECT_EQ(state["LevelData"]["LevelId"], 1);
        EXPECT_EQ(state["DirtyFinishLevel"], c.finished);
        EXPECT_EQ(Labels(game, eventsBefore),
                  (std::vector<std::string>{"LevelLoadingStart", "LevelLoadingEnd", "LevelStart"}));
    }
}

// Restart from the game screen: the same scene, every plane new (ids counting on) on the
// start grid, the race clock from zero, a new game screen; no level or funnel event.
TEST_F(GameFlowIntegrationTest, RestartMidRaceRebuildsTheRaceOnTheStartGridWithItsClockRestarted) {
    RaceHarness game({.PlayerIndestructible = true});
    game.TapPlay();
    Weave(game, 400);
    const auto feature = game.LevelScope->Resolve<GameMainFeature>();
    const auto oldScreen = feature->GameScreenReference();
    const auto oldUser = game.User;
    ASSERT_GT(MovementPosition(*oldUser).z, 100.0f) << "the player is well off the grid";
    int lastId = 0;
    for (const auto& plane : game.Planes) {
        lastId = std::max(lastId, plane->PlayerId().Id);
    }
    const std::size_t eventsBefore = game.Analytics->Events.size();
    const auto installer = game.Installer->GetInstanceID();

    game.Tap(*Shown<GameScreenViewLayout>()->RestartButton.Get());
    const float tappedAt = Engine::Time::time();
    ASSERT_TRUE(game.RunUntil([&] {
        return feature->GameScreenReference() != nullptr && feature->GameScreenReference() != oldScreen;
    })) << "no new game screen";
    const float sinceTap = Engine::Time::time() - tappedAt;

    EXPECT_EQ(Engine::FindObjectOfType<LevelInstaller>()->GetInstanceID(), installer) << "the scene stayed";
    EXPECT_EQ(oldUser->State(), EAirplaneLogicState::Disposed);
    const auto& planes = game.Airplanes->GetAirplanesInner();
    ASSERT_EQ(planes.size(), 11u) << "the player and ten bots";
    const auto& grid = game.Track->GetMovementStartPoints();
    for (const auto& plane : planes) {
        EXPECT_GT(plane->PlayerId().Id, lastId) << "ids count on";
        float nearest = 1e9f;
        for (const auto& point : grid) {
            nearest = std::min(nearest, Engine::Vector3::Distance(point.Pos, MovementPosition(*plane)));
        }
        EXPECT_LT(nearest, 1.0f) << "plane " << plane->PlayerId().Id << " is off the start grid";
    }
    EXPECT_LE(game.FinishData->LevelTimeReal, sinceTap) << "the race clock restarted";
    EXPECT_EQ(game.FinishData->AmountCrushes, 0);
    const auto* drag = Shown<GameScreenViewLayout>()->DragComponent.Get();
    EXPECT_EQ(drag->State(), DragComponent::EState::Active) << "the new screen steers";
    EXPECT_TRUE(Labels(game, eventsBefore).empty()) << Joined(Labels(game, eventsBefore));
}

// The weaving player meets an obstacle: it leaves the race, and after the death pause every
// plane of the checkpoint is rebuilt, the player at its saved place; only then does the crash
// step go out. The crash counts into the level's end.
TEST_F(GameFlowIntegrationTest, APlayersCrashRebuildsFromTheCheckpointThenSendsTheCrashStep) {
    RaceHarness game({.Seed = kCrashSeed});
    game.TapPlay();
    const auto user = game.User;
    struct AtCrashStep {
        std::shared_ptr<IAirplaneLogic> user;
        std::vector<int> ids;
        std::vector<int> snapshotIds;
        float distanceFromSnapshot = -1.0f;
        float raceTime = 0.0f;
    };
    std::optional<AtCrashStep> at;
    auto watch = game.Analytics->OnEventSent().Add(
        [&](AnalyticService::IAnalyticsProvider&, const std::shared_ptr<AnalyticService::IEvent>& event) {
            if (Label(*event) != "Funnel:01_09_crush_plane") {
                return;
            }
            AtCrashStep seen{game.Airplanes->UserPlayer(), {}, {}, -1.0f, game.FinishData->LevelTimeReal};
            for (const auto& plane : game.Airplanes->GetAirplanesInner()) {
                seen.ids.push_back(plane->PlayerId().Id);
            }
            for (const auto& item : game.CheckPoints->CurrentSaveData().SaveDataItemsCollection) {
                seen.snapshotIds.push_back(item.LogicSaveData.PlayerId.Id);
                if (seen.user != nullptr && item.LogicSaveData.PlayerId == seen.user->PlayerId()) {
                    seen.distanceFromSnapshot = Engine::Vector3::Distance(item.LogicSaveData.MovementPosition,
                                                                          MovementPosition(*seen.user));
                }
            }
            at = seen;
        });
    ASSERT_TRUE(Weave(game, kLongestRaceSteps, [&] { return at.has_value(); })) << "the player never crashed";

    EXPECT_NE(std::find(game.Crashed.begin(), game.Crashed.end(), user), game.Crashed.end());
    ASSERT_NE(at->user, nullptr) << "the crash step came before the rebuild";
    EXPECT_NE(at->user, user);
    EXPECT_EQ(at->user->PlayerId(), user->PlayerId());
    EXPECT_EQ(at->ids, at->snapshotIds) << "every plane of the checkpoint, with its id";
    EXPECT_LT(at->distanceFromSnapshot, 1e-3f) << "the player back at its saved place";
    EXPECT_EQ(game.FinishData->AmountCrushes, 1);
    EXPECT_EQ(game.FinishData->FirstCrushTime, at->raceTime);

    // Finished by the game screen's finish button, the level's end carries the crash.
    game.SetPlayerIndestructible(true);
    game.Engine.RunFrames(40);
    game.Tap(*Shown<GameScreenViewLayout>()->FinishButton.Get());
    ASSERT_TRUE(game.RunUntil([&] { return LastEvent(game, "LevelEnd") != nullptr; }));
    const auto& levelEnd = *LastEvent(game, "LevelEnd");
    EXPECT_EQ(NumberOf(levelEnd, "amount_crushes"), 1.0f);
    EXPECT_EQ(NumberOf(levelEnd, "first_crush_time"), at->raceTime);
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
