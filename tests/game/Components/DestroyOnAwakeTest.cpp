/*
 * One engine step after the component is added is enough for the object and the child under it to
 * count as destroyed, while an unrelated object created beside them is left alone.
 */
#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "game/Scripts/Components/DestroyOnAwake.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace KalvoraGames::Zelvane;

TEST(DestroyOnAwakeTest, AnAuthoringOnlyObjectDestroysItselfAsItWakes) {
    Testing::TestEngine engine;
    auto helper = Engine::SceneObject::Create("Authoring helper");
    auto child = Engine::SceneObject::Create("Its child", &helper->transform());
    auto kept = Engine::SceneObject::Create("Kept");
    helper->AddComponent<DestroyOnAwake>();
    engine.Step();
    EXPECT_TRUE(helper->IsDestroyed());
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_FALSE(kept->IsDestroyed());
}

}  // namespace
