/*
 * Checks how the application starts: which level it picks from the saved state, which scene it
 * loads, what it writes back and which analytics steps it sends. Tests of a whole start boot the
 * race harness, and two helpers read the state file and the active scene; tests of the entry alone
 * use a bare engine. A saved state has to be passed in when the harness is built, since the start
 * is over once its constructor returns.
 */
#include "game/Scripts/Installers/MainApplicationEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Loop/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Serialization/JsonText.h"
#include "game/Scripts/Game/Level/ILevelService.h"
#include "game/Scripts/Game/Level/IMaxLevelCountProvider.h"
#include "game/Scripts/UI/IGameUIService.h"
#include "tests/support/RaceHarness.h"
#include "tests/support/TestEngine.h"
#include "ui-service/Runtime/Core/IUIService.h"

namespace KalvoraGames::Zelvane {
namespace {

Engine::Json SavedState(Testing::RaceHarness& game) {
    game.Engine.RunFrames(1);  // the store writes on the next update
    return Engine::JsonText::ReadFile((game.Engine.DataPath() / "PlayerState.json").string());
}

// With no active scene it yields an empty string, so a comparison fails instead of dereferencing
// null.
std::string ActiveScene() {
    const auto* scene = Engine::SceneManager::GetActiveScene();
    return scene == nullptr ? "" : scene->name();
}

TEST(MainApplicationEntryTest, AFirstStartSavesLevelOneLoadsItsSceneAndSendsTheStartUpStepsInOrder) {
    Testing::RaceHarness game({});
    EXPECT_EQ(ActiveScene(), "Level_001");
    const auto state = SavedState(game);
    EXPECT_EQ(state["LevelData"]["LevelId"], 1);
    EXPECT_EQ(state["DirtyFinishLevel"], false);
    const auto steps = game.Analytics->FunnelSteps();
    // Stops the test on a short list, where begin() + 4 below would run past the end.
    ASSERT_GE(steps.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + 4),
              (std::vector<std::string>{"00_01_install", "00_02_launchscreen_loading_start",
                                        "00_03_launchscreen_loading_end", "00_04_core_collect_loading_start"}));
    const auto ids = game.Analytics->Ids();
    const auto session = std::find(ids.begin(), ids.end(), "SessionStart");
    ASSERT_NE(session, ids.end());
    // Searching from the SessionStart position makes this an order check: a UserStatus sent only
    // earlier would not be found.
    EXPECT_NE(std::find(session, ids.end(), "UserStatus"), ids.end());
}

// The level played after a start: a finished level that was not moved on from is left for
// the next one (saturating at the largest level number); otherwise the saved level again.
TEST(MainApplicationEntryTest, AStartMovesOnFromAFinishedLevelAndOtherwisePlaysTheSavedLevelAgain) {
    struct Case {
        int saved;
        bool dirty;
        int played;
        const char* scene;
    };
    // The expected scenes repeat after three: level 4 is (4 - 1) % 3 + 1 = 1, level 5 is 2, and
    // INT_MAX, 2147483647, lands on 1 as well. Adding one to INT_MAX would overflow, so that level
    // stays put even when finished.
    for (const Case c : {Case{4, true, 5, "Level_002"}, Case{4, false, 4, "Level_001"},
                         Case{INT_MAX, true, INT_MAX, "Level_001"}}) {
        SCOPED_TRACE(std::to_string(c.saved) + (c.dirty ? " finished" : ""));
        // For the first case this builds {"LevelData":{"LevelId":4},"DirtyFinishLevel":true}, the
        // shape that SavedState reads back.
        Testing::RaceHarness game({.SavedState = R"({"LevelData":{"LevelId":)" + std::to_string(c.saved) +
                                                  R"(},"DirtyFinishLevel":)" + (c.dirty ? "true" : "false") + "}"});
        EXPECT_EQ(game.ApplicationScope->Resolve<ILevelService>()->PassThroughLevelIndex(), c.played);
        EXPECT_EQ(ActiveScene(), c.scene);
        const auto state = SavedState(game);
        EXPECT_EQ(state["LevelData"]["LevelId"], c.played);
        EXPECT_EQ(state["DirtyFinishLevel"], false);
    }
}

TEST(MainApplicationEntryTest, TheApplicationScopeAnswersBothUIInterfacesWithOneServiceAndTheLevelCountByValue) {
    Testing::RaceHarness game({});
    auto& scope = *game.ApplicationScope;
    auto gameUi = scope.Resolve<IGameUIService>();
    // Both pointers are compared as IUIService, since two interfaces of one object may sit at
    // different addresses.
    EXPECT_EQ(dynamic_cast<UISystem::IUIService*>(gameUi.get()), scope.Resolve<UISystem::IUIService>().get());
    auto count = scope.Resolve<IMaxLevelCountProvider>();
    EXPECT_EQ(dynamic_cast<MainApplicationEntry*>(count.get()), nullptr) << "not the bootstrap scene's component";
    EXPECT_EQ(count->MaxLevel(), 3);
}

TEST(MainApplicationEntryTest, ALevelCountBelowOneIsLoggedOnceNamingTheFieldAndCountsAsOne) {
    Testing::TestEngine engine;
    auto entry = std::make_shared<MainApplicationEntry>();
    entry->_maxLevel = 0;
    EXPECT_EQ(entry->MaxLevel(), 1);
    // Asking again gives the same answer without a second log entry, so the count below stays at
    // one.
    EXPECT_EQ(entry->MaxLevel(), 1);
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "'_maxLevel'"));
}

TEST(MainApplicationEntryTest, TheEditorRedirectLoadsTheBootstrapSceneOnceAndNeverOutsideTheEditor) {
    Testing::TestEngine engine;
    // The refused call must not use up the single redirect: the first call inside the editor still
    // returns true.
    EXPECT_FALSE(MainApplicationEntry::TryLoadEntryScene()) << "outside the editor, even first";
    Engine::Application::SetIsEditor(true);
    EXPECT_TRUE(MainApplicationEntry::TryLoadEntryScene());
    EXPECT_FALSE(MainApplicationEntry::TryLoadEntryScene()) << "once per process";
    // Clears the once-only mark while the editor flag stays set, so the reset alone explains the
    // next success.
    MainApplicationEntry::ResetStaticState();
    EXPECT_TRUE(MainApplicationEntry::TryLoadEntryScene()) << "a reset process redirects again";
    Engine::Application::SetIsEditor(false);
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
