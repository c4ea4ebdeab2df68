/*
 * Builds the UI root on a test engine and checks the resulting object tree through its canvas
 * holder, then the scene that owns the root.
 */
#include <gtest/gtest.h>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/Transform.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UIRootFixture.h"

namespace KalvoraGames::UISystem {
namespace {

TEST(UIRoot, TheAuthoredRootHasItsLayersStashPanelAndFaderAndOutlivesSceneLoads) {
    Testing::TestEngine engine;
    auto root = Testing::BuildUIRoot();
    auto& holder = Testing::CanvasHolderOf(*root);

    // These assertions are fatal because later expectations dereference the dialogue layer and the
    // stash, and a null there would crash the run instead of failing the test.
    ASSERT_NE(holder.LayerScreen(), nullptr);
    ASSERT_NE(holder.LayerDialogue(), nullptr);
    ASSERT_NE(holder.LayerTooltip(), nullptr);
    ASSERT_NE(holder.Stash(), nullptr);
    ASSERT_NE(holder.BackgroundFader()->ClickPanel(), nullptr);
    EXPECT_EQ(holder.ClickPanel()->transform().GetSiblingIndex(), 0) << "the root click panel lies under everything";
    EXPECT_EQ(holder.BackgroundFader()->transform().parent(), &holder.LayerDialogue()->transform());
    EXPECT_EQ(holder.BackgroundFader()->Transparency(), 0.0f);
    EXPECT_FALSE(holder.Stash()->sceneObject().activeSelf());
    EXPECT_EQ(root->scene()->name(), Engine::SceneManager::kDontDestroyOnLoadSceneName);
}

}  // namespace
}  // namespace KalvoraGames::UISystem
