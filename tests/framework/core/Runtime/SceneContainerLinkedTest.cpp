/*
 * Checks which container the static CurrentContainer reports as scene contexts are added and
 * destroyed. The link is shared by all contexts and outlives any one engine, so the tests cover
 * both ways of losing it: destroying the linked context and tearing down the whole world.
 */
#include "framework/core/Runtime/SceneContainerLinked.h"

#include <gtest/gtest.h>

#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneManager.h"
#include "tests/support/TestEngine.h"

namespace CoreTests {
namespace {

using KalvoraGames::Core::SceneContainerLinked;

TEST(SceneContainerLinkedTest, TheContextThatRanLastIsLinkedUntilItIsDestroyed) {
    Testing::TestEngine engine;
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Level"));
    EXPECT_EQ(SceneContainerLinked::CurrentContainer(), nullptr);

    auto older = Engine::SceneObject::Create("Old context");
    older->AddComponent<SceneContainerLinked>();
    auto newer = Engine::SceneObject::Create("New context");
    auto* linked = newer->AddComponent<SceneContainerLinked>();
    ASSERT_NE(SceneContainerLinked::CurrentContainer(), nullptr);
    EXPECT_EQ(SceneContainerLinked::CurrentContainer(), linked->container());

    // The older context no longer owns the link, so its destruction must leave the newer one's
    // container in place.
    Engine::DestroyImmediate(older.get());
    EXPECT_EQ(SceneContainerLinked::CurrentContainer(), linked->container());
    Engine::DestroyImmediate(newer.get());
    EXPECT_EQ(SceneContainerLinked::CurrentContainer(), nullptr);
}

TEST(SceneContainerLinkedTest, AWorldResetLeavesNoLink) {
    {
        Testing::TestEngine engine;
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Level"));
        Engine::SceneObject::Create("Context")->AddComponent<SceneContainerLinked>();
        // The context is deliberately left alive here; leaving this block destroys the engine with
        // the link still set.
        ASSERT_NE(SceneContainerLinked::CurrentContainer(), nullptr);
    }
    // A second engine starts in the same process, where a stale static pointer would still be
    // visible.
    Testing::TestEngine fresh;
    EXPECT_EQ(SceneContainerLinked::CurrentContainer(), nullptr);
}

}  // namespace
}  // namespace CoreTests
