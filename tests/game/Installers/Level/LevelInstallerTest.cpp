/*
 * Checks the level's installer: the list of loop orders it builds and verifies, the bindings in
 * the level scope, and what becomes of open UI when the level goes away. The first test works on
 * the list with a captured console; the others boot a whole game through the race harness and read
 * its scopes afterwards. Quitting and editor mode are set through static calls, so their timing
 * around the scene loads decides the outcome.
 */
#include "game/Scripts/Installers/Level/LevelInstaller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/DI/SceneContext.h"
#include "engine/Loop/Application.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "game/Scripts/Game/Level/ILevelService.h"
#include "game/Scripts/GameLoop/GameLoopService.h"
#include "game/Scripts/GlobalEvents/IGameEvents.h"
#include "game/Scripts/Installers/MainApplicationEntry.h"
#include "game/Scripts/Input/GameplayInputConfig.h"
#include "game/Scripts/Misc/SequentialUpdate.h"
#include "game/Scripts/UI/FinishScreen/FinishScreen.h"
#include "game/Scripts/UI/GameUIService.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/RaceHarness.h"
#include "tests/support/TestEngine.h"
#include "ui-service/Runtime/Core/UIReference.h"

namespace KalvoraGames::Zelvane {
namespace {

using EOrderName = IGameLoopService::EOrderName;

TEST(LevelInstallerTest, TheOrderListRanksTwentyOrdersAndAListMissingOneIsReported) {
    Testing::ConsoleCapture console;
    const auto orders = LevelInstaller::BuildOrders();
    ASSERT_EQ(orders.size(), 20u);
    EXPECT_EQ(orders[13].OrderName, EOrderName::MatchService) << "rank, not value, decides";
    EXPECT_EQ(static_cast<int>(orders[13].OrderName), 20);
    EXPECT_EQ(orders[15].OrderName, EOrderName::GameplayState);
    EXPECT_TRUE(std::all_of(orders.begin(), orders.end(), [](const auto& args) {
        return args.MaxSubscribers == IGameLoopService::EMaxSubscribers::One;
    }));
    LevelInstaller::VerifyOrderNames(orders);
    EXPECT_TRUE(console.Lines().empty());

    // A copy, so the complete list stays as it was; with one name erased the check logs one error
    // and returns normally.
    auto withoutMatch = orders;
    std::erase_if(withoutMatch, [](const auto& args) { return args.OrderName == EOrderName::MatchService; });
    LevelInstaller::VerifyOrderNames(withoutMatch);
    EXPECT_EQ(console.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(console.Contains(Engine::LogType::Error, "Unused order name:MatchService! Hasn't added to orderArgs!"));

    Testing::TestEngine engine;
    GameLoopService service(SequentialUpdate::Create());
    service.Initialize(withoutMatch);
    // The gap that is only logged above is an exception here, raised on subscribing and not in
    // Initialize.
    EXPECT_THROW(service.AddUpdate(EOrderName::MatchService, [](float) {}), Engine::ArgumentException)
        << "the loop takes no subscriber of an order it was not given";
}

TEST(LevelInstallerTest, TheLevelScopeBindsTheInputSettingsOfTheDeviceAndTheRaceState) {
    Testing::RaceHarness game({});
    EXPECT_FLOAT_EQ(game.LevelScope->Resolve<GameplayInputConfig>()->MaxDragDelta, 0.33f) << "a device's";
    EXPECT_NE(game.State, nullptr);
    EXPECT_TRUE(game.Engine.Console().Contains("Loaded Scene \"Level_001\""));
}

// The UI service outlives the level: a normal level change closes what the level opened;
// a level torn down because the application quits leaves it alone.
TEST(LevelInstallerTest, ALevelChangeClosesEveryWidgetAndQuittingDoesNot) {
    for (const bool quitting : {false, true}) {
        SCOPED_TRACE(quitting ? "quitting" : "level change");
        Testing::RaceHarness game({});
        // Opening is asynchronous: frames must run until it completes, because GetResult is read
        // right after and the later comparison means nothing unless the widget was Shown first.
        auto open = game.UIService->OpenAsync<FinishScreen>(FinishScreen::ViewLayoutKey);
        ASSERT_TRUE(game.RunUntil([&] { return open.IsCompleted(); }));
        const auto screen = open.GetResult();
        ASSERT_EQ(screen->WidgetState(), UISystem::IUIWidget::UIWidgetState::Shown);
        // Quitting has to be signalled before the load that tears the old level down.
        if (quitting) {
            Engine::Application::Quit();
        }
        game.Await(game.ApplicationScope->Resolve<ILevelService>()->LoadLevel(2), "the next level");
        game.Engine.RunFrames(2);
        EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Level_002");
        // One comparison serves both runs: after a level change Shown is false and equals quitting
        // = false, after a quit it is true and equals true.
        EXPECT_EQ(screen->WidgetState() == UISystem::IUIWidget::UIWidgetState::Shown, quitting);
    }
}

// Inside the editor a level scene opened first binds nothing and sends the program to the
// bootstrap scene, which boots the game: the level it loads then installs normally.
TEST(LevelInstallerTest, ALevelSceneOpenedDirectlyInTheEditorBindsNothingAndTheBootstrapSceneRunsFirst) {
    // Starts true so that the test fails if the callback never runs.
    bool boundFirst = true;
    Testing::RaceHarness game({.Editor = true, .FirstScene = "Level_001", .OnFirstSceneLoaded = [&] {
                                   // The binding is read inside the callback because the harness
                                   // then goes through the bootstrap scene; once it is built, the
                                   // active scene has the same name again but comes from a later
                                   // load.
                                   auto* scene = Engine::SceneManager::GetActiveScene();
                                   boundFirst = Engine::DI::SceneContext::ForScene(*scene)
                                                    ->container()
                                                    ->HasBinding<IGameEvents>();
                               }});
    EXPECT_FALSE(boundFirst);
    EXPECT_TRUE(game.Installer->IsStarted());
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Level_001");
    EXPECT_TRUE(game.LevelScope->HasBinding<IGameEvents>());
    // The editor's input settings, never the device's.
    EXPECT_FLOAT_EQ(game.LevelScope->Resolve<GameplayInputConfig>()->MaxDragDelta, 0.25f);
    // The editor flag is static and outlives this test; the EXPECT checks above do not return
    // early, so a failed one still reaches this line.
    Engine::Application::SetIsEditor(false);
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
