/*
 * Runs the race HUD against a race built by the harness and checks its labels, its buttons and the
 * markers that follow the bots. MakeViewModel ties the model to the race's services, Open puts the
 * screen on it, and Enter starts the race; frames then move the planes, fixed steps refresh the
 * model, and the screen shows what the model holds. Crashes are raised as events, and Markers is
 * compared with BotIds to see that markers and bots still match. Two later cases use a fake model
 * or a fake camera repository to get exact results.
 */
#include "game/Scripts/UI/GameScreen/GameScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Loop/Time.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/CameraBrain.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/UI/Screen.h"
#include "foundation/ReactiveTypes/Runtime/Extensions/ReactiveTypesExtension.h"
#include "framework/pooling/Runtime/SceneObjectsPool.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"
#include "game/Scripts/Airplane/IAirplaneService.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsController.h"
#include "game/Scripts/Analytics/AnalyticsFunnelService.h"
#include "game/Scripts/DebugPanel/DebugPanelOptions.h"
#include "game/Scripts/Game/GameplayCamera/IVirtualCameraKeyValueRepository.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"
#include "game/Scripts/GlobalEvents/GameEvents.h"
#include "game/Scripts/Match/IMatchService.h"
#include "game/Scripts/State/GameFSM/GameplayGameState.h"
#include "game/Scripts/TransformReference/ITransformReference.h"
#include "game/Scripts/UI/GameScreen/GameScreenViewModel.h"
#include "game/Scripts/UI/GameUIService.h"
#include "tests/game/Analytics/FakeLevelService.h"
#include "tests/support/ContentUIService.h"
#include "tests/support/RaceHarness.h"
#include "tests/support/RecordingAnalyticsService.h"
#include "tests/support/RecordingUIFactories.h"
#include "ui-service/Runtime/Core/UIReference.h"
#include "ui-service/Runtime/Helpers/UICanvasHolder.h"

namespace KalvoraGames::Zelvane {
namespace {

using Plane = std::shared_ptr<IAirplaneLogic>;
using Reference = std::shared_ptr<UISystem::UIReference>;
using State = UISystem::IUIWidget::UIWidgetState;

// A plane counts as a bot when its pilot carries a bot config; the player's pilot has none.
bool IsBot(const Plane& plane) {
    return plane->AirplanePilot()->BotConfig() != nullptr;
}
MovementPhysicsController& Movement(const Plane& plane) {
    return *plane->PhysicsController()->MovementController();
}

// Steps the engine until the task ends, 20 frames at most, then takes its result. It asks for the
// result in either case, so it suits tasks that are expected to succeed.
template <class T>
T RunUntilDone(Testing::TestEngine& engine, Engine::Task<T>& task) {
    for (int i = 0; i < 20 && !task.IsCompleted(); ++i) {
        engine.RunFrames(1);
    }
    return task.GetResult();
}

GameScreenViewLayout& LayoutOf(const Reference& screen) {
    return *dynamic_cast<GameScreenViewLayout*>(screen->Widget()->ViewLayout());
}

// The game screen over a race of Level_001 composed for its race state, its layouts loaded
// from content/ in one frame each.
class GameScreenTest : public ::testing::Test {
protected:
    // The layouts are authored for the 1080x1920 design screen.
    GameScreenTest() { Engine::Screen::SetResolution(1080, 1920); }

    // The three callbacks take the place of the game flow: a press the model lets through leaves
    // one word in commands, in order.
    std::shared_ptr<GameScreenViewModel> MakeViewModel() {
        return std::make_shared<GameScreenViewModel>(
            race.Airplanes, race.LevelScope->Resolve<IGameLoopService>(), race.Match, level,
            race.LevelScope->Resolve<IVirtualCameraKeyValueRepository>(),
            std::make_shared<AnalyticsFunnelService>(analytics, level),
            [this] { commands.push_back("finish"); }, [this] { commands.push_back("restart"); },
            [this] { commands.push_back("back"); });
    }
    // Returns once the screen itself is open. The bots' markers load their own layouts after that,
    // so tests that look at markers run a few more frames first.
    Reference Open(const std::shared_ptr<GameScreenViewModel>& viewModel) {
        auto open = GameScreen::OpenAsync(*race.UIService, viewModel);
        return RunUntilDone(race.Engine, open);
    }
    // Enters the race; what the race state logs meanwhile is not the screens' business.
    void Enter() {
        race.Await(race.State->OnEnterAsync(), "the race state's enter");
        race.Engine.Console().Clear();
    }
    void Crash(const Plane& plane) { race.Events->AirplaneCrashed().Emit(plane); }
    // A bot far enough ahead of the player that the indestructibility rule lets it crash.
    static void MoveAhead(const Plane& plane, float distance) {
        const auto position = Movement(plane).LayoutPosition();
        // Only z changes: a bot at z = 40 moved by 100 stands at z = 140 with its x and y kept.
        plane->ResetSimulation({position.x, position.y, position.z + distance}, std::nullopt);
    }
    void RunSeconds(float seconds) {
        const float until = Engine::Time::time() + seconds;
        race.RunUntil([&] { return Engine::Time::time() >= until; });
    }
    std::set<int> BotIds() const {
        std::set<int> ids;
        for (const auto& plane : race.Airplanes->GetAirplanesInner()) {
            if (IsBot(plane)) {
                ids.insert(plane->PlayerId().Id);
            }
        }
        return ids;
    }
    // The open markers by plane id.
    std::map<int, AirplaneWidgetViewLayout*> Markers(
        const Reference& screen, const std::shared_ptr<GameScreenViewModel>& viewModel) const {
        std::map<int, AirplaneWidgetViewLayout*> markers;
        for (const auto& child : screen->Widget()->Children()) {
            // A child that is not yet or no longer shown does not count as a marker.
            if (child->State() != State::Shown) {
                continue;
            }
            for (const auto& [id, model] : viewModel->AirplaneWidgetViewModels()) {
                // A child is matched to its plane by model identity. One whose model has left the
                // map is passed over, so a leftover widget does not show up here; the loading test
                // counts the shown children separately to catch it.
                if (model.get() == child->ViewModel()) {
                    markers[id.Id] = dynamic_cast<AirplaneWidgetViewLayout*>(child->ViewLayout());
                }
            }
        }
        return markers;
    }
    static std::set<int> Ids(const std::map<int, AirplaneWidgetViewLayout*>& markers) {
        std::set<int> ids;
        for (const auto& [id, layout] : markers) {
            ids.insert(id);
        }
        return ids;
    }
    // Warnings fail as well, since only plain Log lines are accepted. The check covers what was
    // logged since the console was last cleared.
    void ExpectNoErrors() {
        for (const auto& line : race.Engine.Console().Lines()) {
            EXPECT_EQ(line.type, Engine::LogType::Log) << line.message;
        }
    }

    // The application makes the debug options at start; the race state resets them.
    struct DebugOptions {
        DebugOptions() { DebugPanelOptions::CreateCurrent(); }
        ~DebugOptions() { DebugPanelOptions::ResetCurrent(); }
    } debugOptions;
    // Built after debugOptions and destroyed before it, so the options are there for the whole
    // life of the race.
    Testing::RaceHarness race{{}};
    std::shared_ptr<Testing::RecordingAnalyticsService> analytics =
        std::make_shared<Testing::RecordingAnalyticsService>();
    std::shared_ptr<AnalyticsTesting::FakeLevelService> level =
        std::make_shared<AnalyticsTesting::FakeLevelService>();
    std::vector<std::string> commands;
};

TEST_F(GameScreenTest, TheHudShowsThePlayersPlaceSpeedGaugeProgressAndTheLevel) {
    level->level = 7;
    Enter();
    auto viewModel = MakeViewModel();
    auto screen = Open(viewModel);
    race.Engine.RunFrames(40);

    auto& layout = LayoutOf(screen);
    // The model read the plane in the last fixed step, before that step's physics.
    const auto user = race.Airplanes->UserPlayer();
    const float speed = viewModel->UserSpeed().Value();
    const float progress = viewModel->LevelProgress().Value();
    // At rest, an empty gauge and a label of 0 would pass without proving anything.
    ASSERT_GT(speed, 0.0f);
    // One physics step lies between the two readings, hence the wide tolerance.
    EXPECT_NEAR(speed, Movement(user).CurrentTravelSpeed(), 1.0f);
    EXPECT_NEAR(progress, Movement(user).CurrentTrackProgressNormalized(), 1e-3);
    EXPECT_EQ(layout.LevelNameLabel->text(), "LEVEL 7");
    EXPECT_EQ(layout.PlaceLabel->text(),
              "#" + std::to_string(race.Match->FindUserPlayerParticipantInfo()->Place));
    // The label is checked against the model's own reading, rounded up: 41.2 shows as 42.
    EXPECT_EQ(layout.SpeedLabel->text(), std::to_string(static_cast<int>(std::ceil(speed))));
    EXPECT_NEAR(viewModel->MaxUserSpeed(), Movement(user).CurrentMaxSpeed(), 1e-3f);
    EXPECT_NEAR(layout.AccelerationFillRenderer->GetMaterial()->GetFloat("_FillAmount"),
                speed / viewModel->MaxUserSpeed(), 1e-5f);
    EXPECT_GT(progress, 0.0f);
    // The bar grows by its right anchor, which holds the unrounded progress, while the label below
    // shows whole percent: 0.123 gives an anchor of 0.123 and the text 13%.
    EXPECT_FLOAT_EQ(
        layout.LevelProgressFillImage->sceneObject().GetComponent<Engine::RectTransform>()->anchorMax().x,
        progress);
    EXPECT_EQ(layout.LevelProgressLabel->text(),
              std::to_string(static_cast<int>(std::ceil(progress * 100.0f))) + "%");
    // MakeViewModel passes no drag component, so opening the screen has to hand over the one in
    // the layout.
    EXPECT_EQ(viewModel->DragComponent(), layout.DragComponent.Get());
    ExpectNoErrors();
}

// A press counts as the last press even when it is ignored; the clock starts at 0, so a
// first press within 0.5 s of the game's start is ignored as well.
TEST_F(GameScreenTest, PressesWithinHalfASecondOfThePreviousPressAreIgnored) {
    auto screen = Open(MakeViewModel());
    auto& layout = LayoutOf(screen);
    // The first press has to land before 0.5 s; the limit of 0.45 leaves room for the frames a tap
    // takes.
    ASSERT_LT(Engine::Time::time(), 0.45f) << "the race scope's set-up took too long for this case";
    Testing::ContentUIService::Tap(race.Engine, *layout.RestartButton);
    EXPECT_TRUE(commands.empty());

    // 0.6 s from the ignored press clears the 0.5 s gap, so the next one is accepted.
    RunSeconds(0.6f);
    Testing::ContentUIService::Tap(race.Engine, *layout.RestartButton);
    Testing::ContentUIService::Tap(race.Engine, *layout.RestartButton);
    EXPECT_EQ(commands, (std::vector<std::string>{"restart"})) << "the second restart came 2 frames later";
    RunSeconds(0.3f);
    Testing::ContentUIService::Tap(race.Engine, *layout.BackToMenuButton);
    EXPECT_EQ(commands, (std::vector<std::string>{"restart"})) << "0.3 s after the ignored press";
    RunSeconds(0.6f);
    Testing::ContentUIService::Tap(race.Engine, *layout.FinishButton);
    RunSeconds(0.6f);
    Testing::ContentUIService::Tap(race.Engine, *layout.BackToMenuButton);
    EXPECT_EQ(commands, (std::vector<std::string>{"restart", "finish", "back"}));
}

TEST_F(GameScreenTest, EveryBotHasAMarkerWithItsPlaceThatFollowsItOnTheScreen) {
    Enter();
    auto viewModel = MakeViewModel();
    auto screen = Open(viewModel);
    // Off the grid, where bots side by side swap places from one step to the next.
    race.Engine.RunFrames(120);

    const auto markers = Markers(screen, viewModel);
    EXPECT_EQ(Ids(markers), BotIds());
    // Pins the number of bots, as two empty sets would also agree above.
    EXPECT_EQ(markers.size(), 10u);
    for (const auto& [id, marker] : markers) {
        EXPECT_EQ(marker->PlaceLabel->text(),
                  std::to_string(race.Match->FindPlayerParticipantInfo(PlayerUniqueId(id))->Place));
    }

    auto* camera = race.LevelScope->Resolve<IVirtualCameraKeyValueRepository>()
                       ->GetVirtualCameraBrain()
                       ->sceneObject()
                       .GetComponent<Engine::Camera>();
    // A bot in front of the camera, then behind it once the camera is turned around.
    const auto bot = race.Airplanes->GetAirplanesInner().back();
    ASSERT_TRUE(IsBot(bot));
    auto model = viewModel->AirplaneWidgetViewModels()[bot->PlayerId()];
    auto* marker = markers.at(bot->PlayerId().Id);
    for (bool turned : {false, true}) {
        if (turned) {
            auto& view = camera->transform();
            view.SetRotation(view.rotation() * Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        }
        // Stepped by hand, so the marker reacts to the turned camera at once. Running a frame
        // instead would let the plane and the camera move on before the comparison.
        model->HandleOnFixedUpdate();
        const auto point = camera->WorldToScreenPoint(bot->InterpolatedTransformReference()->Position());
        // Makes sure the set-up holds: a positive z lies in front of the camera, and after the
        // half turn the same bot has to be behind it.
        ASSERT_EQ(point.z > 0.0f, !turned);
        // Behind the camera the projected x and y could still fall on the screen, so the marker is
        // expected at the off-screen position instead.
        const auto expected = turned ? AirplaneWidgetViewModel::OffScreenPosition : point;
        EXPECT_NEAR(marker->Root->position().x, expected.x, 1e-3f) << turned;
        EXPECT_NEAR(marker->Root->position().y, expected.y, 1e-3f) << turned;
    }
    ExpectNoErrors();
}

// A crashed bot loses its marker and its replacement gets one; while the player's plane is
// gone every marker closes, and they come back with the rebuilt planes.
TEST_F(GameScreenTest, MarkersFollowTheBotsThatLeaveAndJoinAndTheUsersCrash) {
    Enter();
    auto viewModel = MakeViewModel();
    auto screen = Open(viewModel);
    race.Engine.RunFrames(3);
    auto bot = race.Airplanes->GetAirplanesInner().back();
    ASSERT_TRUE(IsBot(bot));
    const int crashed = bot->PlayerId().Id;
    MoveAhead(bot, 100.0f);
    Crash(bot);
    race.Engine.RunFrames(4);
    auto markers = Ids(Markers(screen, viewModel));
    EXPECT_EQ(markers, BotIds());
    EXPECT_FALSE(markers.contains(crashed));
    EXPECT_TRUE(markers.contains(12)) << "the top-up's bot";

    // Counts from here on, so the marker of the replacement bot above is not included.
    int made = 0;
    auto counting = KalvoraGames::ReactiveTypes::ReactiveTypesExtension::SubscribeOnAddItem(
        viewModel->AirplaneWidgetViewModels(), [&](const auto&) { ++made; });
    Crash(race.Airplanes->UserPlayer());
    race.Engine.RunFrames(2);
    EXPECT_TRUE(Markers(screen, viewModel).empty());
    EXPECT_EQ(viewModel->AirplaneWidgetViewModels().Count(), 0u);
    race.Engine.RunFrames(3);
    // Confirms that the user's plane is gone, without which the count below would say nothing.
    ASSERT_EQ(race.Airplanes->UserPlayer(), nullptr);
    EXPECT_EQ(made, 0) << "no marker is made (to go in the same step) while there is no user plane";
    counting->Dispose();
    ASSERT_TRUE(race.RunUntil([&] { return race.Airplanes->UserPlayer() != nullptr; }));
    race.Engine.RunFrames(4);
    EXPECT_EQ(Ids(Markers(screen, viewModel)), BotIds());
    // Two empty sets would be equal, so this makes the comparison above count.
    EXPECT_FALSE(BotIds().empty());
    ExpectNoErrors();
}

// Bots leave before the screen is assembled and while the markers' layouts load; their
// replacements join meanwhile. Once everything has loaded the markers are those of the bots.
TEST_F(GameScreenTest, PlanesThatComeAndGoWhileTheLayoutsLoadEndWithTheirMarkersRight) {
    Enter();
    // A copy, because the race's own collection changes as bots leave and join. Its shared
    // pointers also keep the planes alive, so their ids can be read at the end.
    auto bots = race.Airplanes->GetAirplanesCollectionCopy();
    auto viewModel = MakeViewModel();
    // Only started here: the first crash below comes before another frame has run, and so before
    // the screen is assembled.
    auto open = GameScreen::OpenAsync(*race.UIService, viewModel);
    MoveAhead(bots[1], 100.0f);
    Crash(bots[1]);
    auto screen = RunUntilDone(race.Engine, open);
    ASSERT_EQ(screen->WidgetState(), State::Shown);
    // If a marker were open by now, the second crash would miss the loading phase it is meant to
    // hit.
    ASSERT_TRUE(Markers(screen, viewModel).empty()) << "the markers' layouts are still loading";
    MoveAhead(bots[2], 100.0f);
    Crash(bots[2]);
    race.Engine.RunFrames(6);

    const auto markers = Markers(screen, viewModel);
    EXPECT_EQ(Ids(markers), BotIds());
    EXPECT_FALSE(markers.contains(bots[1]->PlayerId().Id));
    EXPECT_FALSE(markers.contains(bots[2]->PlayerId().Id));
    // Counts shown children whatever their model, which also finds a marker whose bot is no longer
    // in the model's map.
    int shown = 0;
    for (const auto& child : screen->Widget()->Children()) {
        shown += child->State() == State::Shown ? 1 : 0;
    }
    EXPECT_EQ(shown, static_cast<int>(BotIds().size())) << "no marker of a gone bot stays open";
    ExpectNoErrors();
}

// The model holds the one fixed-step slot of the game screen: closing the screen, or a failed
// open, disposes it and frees the slot for the next game screen.
TEST_F(GameScreenTest, ClosingOrAFailedOpenDisposesTheModelAndTheNextScreenUpdates) {
    Enter();
    auto first = MakeViewModel();
    auto screen = Open(first);
    race.Engine.RunFrames(3);
    auto* drag = LayoutOf(screen).DragComponent.Get();
    // Set to Active first, so that Disabled afterwards has to come from the close.
    drag->SetState(DragComponent::EState::Active);
    auto close = race.UIService->CloseAsync(screen, false);
    RunUntilDone(race.Engine, close);
    EXPECT_TRUE(first->HasDisposed());
    EXPECT_EQ(drag->State(), DragComponent::EState::Disabled);

    auto layouts = std::make_shared<Testing::RecordingViewLayoutFactory>();
    // Makes the game screen's layout fail to load, so the open faults although it was given a
    // model.
    layouts->failing[GameScreen::ViewLayoutKey] = true;
    GameUIService failing(layouts, std::make_shared<Testing::RecordingViewModelFactory>(),
                          race.ApplicationScope->Resolve<Pooling::SceneObjectsPool>(),
                          *Engine::FindObjectOfType<UISystem::UICanvasHolder>());
    auto second = MakeViewModel();
    auto failed = GameScreen::OpenAsync(failing, second);
    // RunUntilDone does not fit here, as it would go on to ask a failed task for its result.
    for (int i = 0; i < 5 && !failed.IsCompleted(); ++i) {
        race.Engine.RunFrames(1);
    }
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_TRUE(second->HasDisposed());

    // Leaves out what the failed open may have logged; the check at the end is for the third model
    // alone.
    race.Engine.Console().Clear();
    // No screen is opened for this one, so its speed has to come from the fixed steps, which reach
    // it only if the slot was freed.
    auto third = MakeViewModel();
    race.Engine.RunFrames(2);
    EXPECT_GT(third->UserSpeed().Value(), 0.0f) << "the third model has the fixed-step slot";
    ExpectNoErrors();
    // No screen owns this model, so the test has to dispose it itself.
    third->Dispose();
}

// The screen only shows the model's values: a fake model gives exact ones.
class FixedGameScreenViewModel final : public MVVM::BaseViewModel, public IGameScreenViewModel {
public:
    // The type needs its qualified name: inside this class the plain name means the function.
    KalvoraGames::Zelvane::DragComponent* DragComponent() const override { return nullptr; }
    ReactiveTypes::IReactivePropertyReadonly<int>& UserPlace() override { return place; }
    const std::string& LevelName() const override { return name; }
    float MaxUserSpeed() const override { return maxSpeed; }
    ReactiveTypes::IReactivePropertyReadonly<float>& UserSpeed() override { return speed; }
    ReactiveTypes::IReactivePropertyReadonly<float>& LevelProgress() override { return progress; }
    AirplaneWidgetViewModelsMap& AirplaneWidgetViewModels() override { return markers; }
    void SetDragComponents(KalvoraGames::Zelvane::DragComponent*, DebugDragComponent*) override {}
    void BackToMenu() override {}
    void Restart() override {}
    void Finish() override {}

    // Public so that a test can set them. The reactive ones tell the screen about a change, while
    // maxSpeed is a plain number and is set before the open.
    ReactiveTypes::ReactiveProperty<int> place{0};
    std::string name = "LEVEL 1";
    float maxSpeed = 0.0f;
    ReactiveTypes::ReactiveProperty<float> speed{0.0f};
    ReactiveTypes::ReactiveProperty<float> progress{0.0f};
    ReactiveTypes::ReactiveDictionary<PlayerUniqueId, std::shared_ptr<AirplaneWidgetViewModel>> markers;
};

TEST(GameScreenLabelsTest, LabelsRoundUpAndTheGaugeNeedsAMaximumSpeed) {
    struct Case {
        float speed;
        float maxSpeed;
        float progress;
        int place;
        const char* speedText;
        float fill;  // the authored 0 stays without a maximum
        const char* progressText;
        const char* placeText;
    };
    // In the first case 12.2 rounds up to 13, 12.2 / 24.4 fills half the gauge, and 37.1 percent
    // becomes 38%. The second has a maximum of 0, so there is no ratio to show and the fill stays
    // 0. The third shows that an exact zero is not rounded up to 1.
    const Case cases[] = {
        {12.2f, 24.4f, 0.371f, 3, "13", 0.5f, "38%", "#3"},
        {30.0f, 0.0f, 1.0f, 0, "30", 0.0f, "100%", "#0"},
        {0.0f, 40.0f, 0.0f, 11, "0", 0.0f, "0%", "#11"},
    };
    for (const auto& c : cases) {
        // A fresh engine and UI for each case, so the 0.5 fill of the first cannot linger in the
        // second, which expects an untouched 0.
        Testing::TestEngine engine;
        Testing::ContentUIService ui{std::make_shared<Testing::RecordingViewModelFactory>()};
        auto viewModel = std::make_shared<FixedGameScreenViewModel>();
        viewModel->maxSpeed = c.maxSpeed;
        auto open = GameScreen::OpenAsync(*ui.service, viewModel);
        auto screen = RunUntilDone(engine, open);
        // Set after the open, so the labels are checked for following a change and not just for
        // their first values.
        viewModel->speed.SetValue(c.speed);
        viewModel->progress.SetValue(c.progress);
        viewModel->place.SetValue(c.place);

        auto& layout = LayoutOf(screen);
        EXPECT_EQ(layout.SpeedLabel->text(), c.speedText) << c.speed;
        EXPECT_FLOAT_EQ(layout.AccelerationFillRenderer->GetMaterial()->GetFloat("_FillAmount"), c.fill)
            << c.speed;
        EXPECT_EQ(layout.LevelProgressLabel->text(), c.progressText) << c.progress;
        EXPECT_FLOAT_EQ(
            layout.LevelProgressFillImage->sceneObject().GetComponent<Engine::RectTransform>()->anchorMax().x,
            c.progress);
        EXPECT_EQ(layout.PlaceLabel->text(), c.placeText);
        EXPECT_EQ(layout.LevelNameLabel->text(), "LEVEL 1");
    }
}

class NoCameraRepository final : public IVirtualCameraKeyValueRepository {
public:
    const CamerasMap& GetCamerasMap() override { return cameras; }
    Engine::CameraBrain* GetVirtualCameraBrain() override { return nullptr; }
    CamerasMap cameras;
};

// A position that never moves, so only the missing camera can decide where the marker goes.
class FixedPosition final : public ITransformReference {
public:
    Engine::Vector3 Position() const override { return {1, 2, 3}; }
    Engine::Quaternion Rotation() const override { return Engine::Quaternion::identity(); }
    Engine::Vector3 Scale() const override { return {1, 1, 1}; }
};

TEST_F(GameScreenTest, WithoutACameraAMarkerIsPlacedOffScreen) {
    AirplaneWidgetViewModel model(std::make_shared<FixedPosition>(), race.Match, PlayerUniqueId(5),
                                  std::make_shared<NoCameraRepository>());
    // One step by hand refreshes both values. No screen is open and the race was not entered, so
    // the standings have no plane with id 5.
    model.HandleOnFixedUpdate();
    EXPECT_EQ(model.RootPosition().Value(), AirplaneWidgetViewModel::OffScreenPosition);
    EXPECT_EQ(model.UserPlace().Value(), 0) << "no such plane in the standings";
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
