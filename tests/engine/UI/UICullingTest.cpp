/*
 * Checks that a culling component notices when a watched rectangle enters or leaves a viewport
 * rectangle. The test moves the body, runs frames so that the component compares the two again,
 * and reads the recorded events.
 */
#include "engine/UI/UICulling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace Engine {
namespace {

// Anchors and pivot at the bottom left make position and size equal to the screen rectangle, so
// overlaps can be read from the arguments.
RectTransform* Box(const char* name, Vector2 position, Vector2 size) {
    auto object = SceneObject::Create(name);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

TEST(UICullingTest, ReportsVisibilityChangesAsTheBodyScrolls) {
    Testing::TestEngine engine;
    auto* viewport = Box("Viewport", {0, 0}, {100, 100});
    auto* body = Box("Body", {10, 10}, {20, 20});
    auto* culling = SceneObject::Create("Culling")->AddComponent<UICulling>();
    std::vector<std::string> events;
    auto a = culling->OnVisibleChanged().Add(
        [&](bool v) { events.push_back(v ? "changed true" : "changed false"); });
    auto b = culling->OnBecameVisible().Add([&] { events.push_back("visible"); });
    auto c = culling->OnBecameInvisible().Add([&] { events.push_back("invisible"); });
    culling->SetWatchedRect(body);
    culling->SetViewport(viewport);
    EXPECT_TRUE(culling->isVisible());
    // The body starts inside the viewport, and assigning the rectangles raises no event.
    EXPECT_TRUE(events.empty());

    body->SetAnchoredPosition({100, 10});  // touching the edge is outside
    engine.RunFrames(1);
    EXPECT_FALSE(culling->isVisible());
    body->SetAnchoredPosition({90, 10});
    // At x 90 the body overlaps the viewport by 10 units. The second frame changes nothing and so
    // must add no events.
    engine.RunFrames(2);
    // The general change event comes before the specific one in both directions.
    EXPECT_EQ(events, (std::vector<std::string>{"changed false", "invisible", "changed true", "visible"}));

    // A destroyed body counts as not visible; the component has to cope with its watched rectangle
    // disappearing.
    DestroyImmediate(&body->sceneObject());
    engine.RunFrames(1);
    EXPECT_FALSE(culling->isVisible());
}

}  // namespace
}  // namespace Engine
