/*
 * Checks that a canvas below another one reports the upper one as its root, and that the upper one
 * reports itself.
 */
#include "engine/UI/Canvas.h"

#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "tests/support/TestEngine.h"

namespace Engine {
namespace {

TEST(CanvasTest, NestedCanvasFindsItsRoot) {
    Testing::TestEngine engine;
    auto root = SceneObject::Create("Root");
    auto* rootCanvas = root->AddComponent<Canvas>();
    // Carries no canvas, so the search from the nested one has to go on past its direct parent.
    auto panel = SceneObject::Create("Panel", &root->transform());
    auto nested = SceneObject::Create("Nested", &panel->transform());
    auto* nestedCanvas = nested->AddComponent<Canvas>();
    EXPECT_TRUE(rootCanvas->isRootCanvas());
    EXPECT_FALSE(nestedCanvas->isRootCanvas());
    EXPECT_EQ(nestedCanvas->rootCanvas(), rootCanvas);
    EXPECT_EQ(rootCanvas->rootCanvas(), rootCanvas);
}

}  // namespace
}  // namespace Engine
