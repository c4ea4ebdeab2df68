/*
 * Checks a handler that reports whether a rectangle overlaps a viewport and raises events when
 * that changes. It works through a proxy scene object that is found by name here, and changes are
 * noticed while frames run. Tests therefore move the body, run a frame and then look at the
 * recorded events. Disposal must end the reports and must also cope with a proxy that has already
 * been destroyed.
 */
#include "foundation/Utilities/Engine/UICullingHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane::Utilities {
namespace {

::Engine::RectTransform* Box(const char* name, ::Engine::Vector2 position) {
    auto* rect = ::Engine::SceneObject::Create(name)->AddComponent<::Engine::RectTransform>();
    // With anchors and pivot at zero, the anchored position is the lower left corner, and the size
    // delta is the actual size of 50 by 50.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta({50, 50});
    return rect;
}

TEST(UICullingHandlerTest, ForwardsVisibilityUntilDisposed) {
    Testing::TestEngine engine;
    auto* viewport = Box("Viewport", {0, 0});
    auto* body = Box("Body", {10, 10});
    UICullingHandler handler(body, viewport);
    // The viewport covers 0 to 50 and the body 10 to 60, so they overlap from the start, before a
    // frame has run.
    EXPECT_TRUE(handler.IsVisible());
    EXPECT_NE(::Engine::SceneObject::Find("UICullingHandler_proxy"), nullptr);

    std::vector<std::string> events;
    auto a = handler.OnVisibleChanged().Add([&](bool v) { events.push_back(v ? "true" : "false"); });
    auto b = handler.OnBecameVisible().Add([&] { events.push_back("visible"); });
    auto c = handler.OnBecameInvisible().Add([&] { events.push_back("invisible"); });
    // At x = 200 the body lies fully outside the viewport's right edge at 50.
    body->SetAnchoredPosition({200, 10});
    engine.RunFrames(1);
    body->SetAnchoredPosition({10, 10});
    engine.RunFrames(1);
    // Each change raises the general event first and the specific one after it; the initial
    // visible state raised none.
    EXPECT_EQ(events, (std::vector<std::string>{"false", "invisible", "true", "visible"}));

    handler.Dispose();
    // Moves the body out again after disposal, which would add two events if the handler were
    // still listening.
    body->SetAnchoredPosition({200, 10});
    engine.RunFrames(2);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(::Engine::SceneObject::Find("UICullingHandler_proxy"), nullptr);
}

TEST(UICullingHandlerTest, DisposeAfterTheCullingComponentIsGoneStillEnds) {
    Testing::TestEngine engine;
    auto* viewport = Box("Viewport", {0, 0});
    auto* body = Box("Body", {10, 10});
    // Held by pointer so that the destructor can be run before the final count is checked.
    auto handler = std::make_unique<UICullingHandler>(body, viewport);
    int calls = 0;
    auto subscription = handler->OnVisibleChanged().Add([&](bool) { ++calls; });
    ::Engine::DestroyImmediate(::Engine::SceneObject::Find("UICullingHandler_proxy"));
    EXPECT_FALSE(handler->IsVisible());
    EXPECT_NO_THROW(handler->Dispose());
    // A second call must be harmless, as must the destructor that follows it.
    EXPECT_NO_THROW(handler->Dispose());
    handler.reset();
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace KalvoraGames::Zelvane::Utilities
