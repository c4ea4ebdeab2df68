#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Serialization/JsonText.h"
#include "engine/UI/Button.h"
#include "game/Scripts/Installers/Level/LevelInstaller.h"
#include "game/Scripts/UI/FinishScreen/FinishScreenViewLayout.h"
#include "tests/support/ContentUIService.h"
#include "tests/support/RaceHarness.h"

namespace KalvoraGames::Zelvane {
namespace {

constexpr int kLongestRaceSteps = 20000;

// The whole game from a first start: the bootstrap scene composes the game and loads
// Level_001, the lobby shows, play starts the race, the steered player finishes, the finish
// screen opens after the post-game wait, and its next button loads Level_002 and saves it.
TEST(GameFlowIntegrationTest, AFirstStartPlaysLevelOneToItsFinishAndNextLoadsAndSavesLevelTwo) {
    Testing::RaceHarness game({.PlayerIndestructible = true});
    ASSERT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Level_001");
    game.StartRace();
    for (int step = 0; step < kLongestRaceSteps && game.Finishes.empty(); ++step) {
        game.SetFinger(0.5f + 0.3f * std::sin(static_cast<float>(step) * 0.01f));
        game.StepFixed();
    }
    bool userFinished = false;
    for (int step = 0; step < kLongestRaceSteps && !userFinished; ++step) {
        game.StepFixed();
        userFinished = std::any_of(game.Finishes.begin(), game.Finishes.end(),
                                   [](const auto& record) { return record.IsUser; });
    }
    ASSERT_TRUE(userFinished);
    game.SetFinger(-1.0f);
    const auto ids = game.Analytics->Ids();
    EXPECT_NE(std::find(ids.begin(), ids.end(), "LevelEnd"), ids.end());

    FinishScreenViewLayout* finish = nullptr;
    ASSERT_TRUE(game.RunUntil([&] {
        finish = Engine::FindObjectOfType<FinishScreenViewLayout>();
        return finish != nullptr && finish->NextButton.Get() != nullptr &&
               finish->NextButton->sceneObject().activeInHierarchy();
    })) << "the finish screen did not open";
    game.Engine.RunFrames(30);
    Testing::ContentUIService::Tap(game.Engine, *finish->NextButton.Get());
    ASSERT_TRUE(game.RunUntil([] {
        const auto* scene = Engine::SceneManager::GetActiveScene();
        auto* installer = Engine::FindObjectOfType<LevelInstaller>();
        return scene != nullptr && scene->name() == "Level_002" && installer != nullptr &&
               installer->IsStarted();
    })) << "next did not reach the lobby of Level_002";
    game.Engine.RunFrames(2);
    const auto state = Engine::JsonText::ReadFile((game.Engine.DataPath() / "PlayerState.json").string());
    EXPECT_EQ(state["LevelData"]["LevelId"], 2);
    EXPECT_EQ(state["DirtyFinishLevel"], false);
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
