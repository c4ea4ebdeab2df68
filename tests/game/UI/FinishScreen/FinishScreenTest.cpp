/*
 * Drives the finish dialogue through a UI service and checks what its buttons report and ask for.
 * Open starts the dialogue by its layout key; its model works with the services the fixture binds
 * in the level scene's container, so a test changes the outcome through match and reads it back
 * from log and Sent. Button presses surface as game events, which the fixture's subscriptions
 * write to log, while the recording analytics service keeps the sends.
 */
#include "game/Scripts/UI/FinishScreen/FinishScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scene/SceneManager.h"
#include "framework/core/Runtime/SceneContainerLinked.h"
#include "game/Scripts/Analytics/AnalyticsFunnelService.h"
#include "game/Scripts/Cheats/FeatureToggleConfigAsset.h"
#include "game/Scripts/GlobalEvents/GameEvents.h"
#include "game/Scripts/MVVM/Factory/ViewModelFactory.h"
#include "game/Scripts/Match/IMatchService.h"
#include "game/Scripts/UI/FinishScreen/FinishScreenViewModel.h"
#include "tests/game/Analytics/FakeLevelService.h"
#include "tests/support/ContentUIService.h"
#include "tests/support/RecordingAnalyticsService.h"
#include "ui-service/Runtime/Core/UIReference.h"

namespace KalvoraGames::Zelvane {
namespace {

using State = UISystem::IUIWidget::UIWidgetState;

// Standings with a settable user place.
class FixedMatchService final : public IMatchService {
public:
    std::optional<ParticipantInfo> FindUserPlayerParticipantInfo() const override {
        // An empty userPlace stands for a user who is not in the standings, which the dialogue
        // shows as 0.
        if (!userPlace) {
            return std::nullopt;
        }
        ParticipantInfo info;
        info.Place = *userPlace;
        return info;
    }
    std::optional<ParticipantInfo> FindPlayerParticipantInfo(const PlayerUniqueId&) const override {
        return std::nullopt;
    }
    void ResetPlaces() override {}
    void StartGame() override {}
    void FinishGame() override {}
    Engine::Task<> Initialize(std::shared_ptr<Base::IProgressReceiver>) override { co_return; }
    void Dispose() override {}

    std::optional<int> userPlace;
};

// The finish dialogue opened by key without a model, as the game flow opens it: the UI
// service makes the model in the level's scene container.
class FinishScreenTest : public ::testing::Test {
protected:
    FinishScreenTest() {
        // The level scene has to be active before Context is created, since the model is made in
        // that scene's container.
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Level"));
        auto* context =
            Engine::SceneObject::Create("Context")->AddComponent<KalvoraGames::Core::SceneContainerLinked>();
        auto& level = *context->container();
        level.Bind<IMatchService>().FromInstance(match);
        level.Bind<IGameEvents>().FromInstance(events);
        level.Bind<IFeatureToggleConfig>().FromInstance(std::make_shared<FeatureToggleConfigAsset>());
        level.Bind<AnalyticService::IAnalyticsService>().FromInstance(analytics);
        // The funnel service writes to the same recorder as the plain analytics, so Sent shows
        // both in one order.
        level.Bind<AnalyticsFunnelService>().FromInstance(std::make_shared<AnalyticsFunnelService>(
            analytics, std::make_shared<AnalyticsTesting::FakeLevelService>()));
        backToMenu = events->BackToMenuClicked().Subscribe([this] { log.push_back("BackToMenuClicked"); });
        nextLevel =
            events->GoToNextLevelClicked().Subscribe([this] { log.push_back("GoToNextLevelClicked"); });
    }
    ~FinishScreenTest() override {
        // Both handlers push into log through this, so they are dropped while the members still
        // exist.
        backToMenu->Dispose();
        nextLevel->Dispose();
    }

    std::shared_ptr<UISystem::UIReference> Open() {
        auto open = ui.service->OpenAsync<FinishScreen>(FinishScreen::ViewLayoutKey);
        // Loading takes frames; the limit of 10 keeps a load that never finishes from hanging the
        // test.
        for (int i = 0; i < 10 && !open.IsCompleted(); ++i) {
            engine.RunFrames(1);
        }
        return open.GetResult();
    }
    static FinishScreenViewLayout& LayoutOf(const std::shared_ptr<UISystem::UIReference>& dialogue) {
        // The dereference needs an open dialogue: once it is closed and released, Widget() is
        // null.
        return *dynamic_cast<FinishScreenViewLayout*>(dialogue->Widget()->ViewLayout());
    }
    // The analytics sends as "id action" (a funnel step as "Funnel step_id"), in order.
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const auto& entry : analytics->sent) {
            // A funnel entry has its name under step_id, the others under action: id RaceEndScreen
            // with action next becomes "RaceEndScreen next".
            const char* key = entry.id == "Funnel" ? "step_id" : "action";
            sent.push_back(entry.id + " " + entry.values.At(key).ToString());
        }
        return sent;
    }

    Testing::TestEngine engine;
    // The game's own model factory is used, since the tests open the dialogue without passing a
    // model.
    Testing::ContentUIService ui{std::make_shared<ViewModelFactory>()};
    std::shared_ptr<FixedMatchService> match = std::make_shared<FixedMatchService>();
    std::shared_ptr<GameEvents> events = std::make_shared<GameEvents>();
    std::shared_ptr<Testing::RecordingAnalyticsService> analytics =
        std::make_shared<Testing::RecordingAnalyticsService>();
    std::shared_ptr<CustomDisposableAction> backToMenu;
    std::shared_ptr<CustomDisposableAction> nextLevel;
    // Game events and, where a test notes them, analytics sends, in order.
    std::vector<std::string> log;
};

TEST_F(FinishScreenTest, ThePlaceIsThePlayersPlaceAndOpeningReportsOneScreenView) {
    for (const auto& [place, shown] :
         {std::pair<std::optional<int>, const char*>{3, "3"}, {std::nullopt, "0"}}) {
        match->userPlace = place;
        // Cleared for the second round, so that one screen view is expected per opening.
        analytics->sent.clear();
        auto dialogue = Open();
        EXPECT_EQ(LayoutOf(dialogue).PlaceLabel->text(), shown);
        EXPECT_EQ(Sent(), (std::vector<std::string>{"RaceEndScreen screen_view"}));
        ui.service->Close(dialogue, false);
        engine.RunFrames(2);
    }
}

TEST_F(FinishScreenTest, NextReportsThenTakesTheFunnelStepThenAsksForTheNextLevelAndCloses) {
    match->userPlace = 1;
    auto dialogue = Open();
    // Subscribed after the fixture's own handler, so its line comes second in log. It notes the
    // number of sends at the moment of the event: 3 means the screen view, the next press and the
    // funnel step had all gone out before it.
    auto counter = events->GoToNextLevelClicked().Subscribe(
        [this] { log.push_back("after " + std::to_string(analytics->sent.size()) + " sends"); });
    Testing::ContentUIService::Tap(engine, *LayoutOf(dialogue).NextButton);
    engine.RunFrames(2);

    EXPECT_EQ(Sent(), (std::vector<std::string>{"RaceEndScreen screen_view", "RaceEndScreen next",
                                                "Funnel 01_11_click_next_button"}));
    EXPECT_EQ(log, (std::vector<std::string>{"GoToNextLevelClicked", "after 3 sends"}));
    EXPECT_NE(dialogue->WidgetState(), State::Shown);
    EXPECT_EQ(dialogue->Widget(), nullptr) << "closed and released";
    counter->Dispose();
}

TEST_F(FinishScreenTest, CloseAsksForTheMenuWithoutAnalytics) {
    auto dialogue = Open();
    Testing::ContentUIService::Tap(engine, *LayoutOf(dialogue).CloseButton);
    engine.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"BackToMenuClicked"}));
    // Opening already sent the screen view, so an unchanged list means the close press added
    // nothing.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"RaceEndScreen screen_view"}));
    EXPECT_EQ(dialogue->Widget(), nullptr);
}

// The game flow handles a press synchronously; whatever is pressed before the dialogue has
// gone (here from inside that handler, and a second click of the same press) is ignored.
TEST_F(FinishScreenTest, AfterTheFirstAcceptedPressBothButtonsIgnoreFurtherPresses) {
    auto dialogue = Open();
    auto& layout = LayoutOf(dialogue);
    auto* close = layout.CloseButton.Get();
    auto* next = layout.NextButton.Get();
    // If these presses were not ignored, the close press would add BackToMenuClicked to log and
    // the next press would raise the same event again from within itself.
    auto pressAgain = events->GoToNextLevelClicked().Subscribe([close, next] {
        close->onClick().Invoke();
        next->onClick().Invoke();
    });
    // Invoked directly instead of with Tap, so the whole chain, nested presses included, runs
    // inside this call.
    next->onClick().Invoke();
    engine.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"GoToNextLevelClicked"}));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"RaceEndScreen screen_view", "RaceEndScreen next",
                                                "Funnel 01_11_click_next_button"}));
    pressAgain->Dispose();
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
