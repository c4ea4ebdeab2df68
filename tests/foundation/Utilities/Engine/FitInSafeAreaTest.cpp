/*
 * Checks that a component maps the screen's safe area to the anchors of its rectangle, and follows
 * when that area changes. The test sets the screen, runs a frame so the components act, and then
 * reads the anchors. A frame rate component on the same object is checked along the way.
 */
#include "foundation/Utilities/Engine/FitInSafeArea.h"

#include <gtest/gtest.h>

#include "engine/Loop/Application.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"
#include "foundation/Utilities/Engine/TargetFrameRate.h"
#include "tests/support/TestEngine.h"

namespace Utilities::Engine {
namespace {

TEST(FitInSafeAreaTest, AnchorsFollowTheSafeArea) {
    Testing::TestEngine engine;
    ::Engine::Screen::SetResolution(1080, 2400);
    ::Engine::Screen::SetSafeArea({0, 96, 1080, 2208});
    auto object = ::Engine::SceneObject::Create("SafeArea");
    auto* rect = object->AddComponent<::Engine::RectTransform>();
    rect->SetSizeDelta({5, 5});
    object->AddComponent<FitInSafeArea>();
    object->AddComponent<TargetFrameRate>();
    engine.RunFrames(1);
    // Anchors are fractions of the resolution: 96 / 2400 = 0.04 at the bottom and (96 + 2208) /
    // 2400 = 0.96 at the top.
    EXPECT_TRUE(rect->anchorMin().Equals({0.0f, 0.04f}));
    EXPECT_TRUE(rect->anchorMax().Equals({1.0f, 0.96f}));
    EXPECT_TRUE(rect->sizeDelta().Equals({5, 5})) << "offsets stay as authored";
    EXPECT_EQ(::Engine::Application::targetFrameRate(), 60);

    ::Engine::Screen::SetSafeArea({0, 0, 1080, 2280});
    // The new area takes effect during the next frame; its top is 2280 / 2400 = 0.95.
    engine.RunFrames(1);
    EXPECT_NEAR(rect->anchorMax().y, 0.95f, 1e-6f);
    ::Engine::Screen::Reset();
}

}  // namespace
}  // namespace Utilities::Engine
