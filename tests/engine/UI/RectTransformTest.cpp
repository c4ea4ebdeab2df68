/*
 * Checks how a rectangle's anchors, pivot, offsets and size turn into a rectangle on the screen,
 * with y growing upwards from the bottom-left corner. The fixture supplies a root stretched over
 * the screen, and the tests hang children below it and compare their world rectangles. The screen
 * size is shared static state that feeds the root, so a change to it moves everything anchored
 * below. Results are read straight after a change, without running a frame.
 */
#include "engine/UI/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Core/Exception.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Screen.h"
#include "tests/support/TestEngine.h"

namespace Engine {
namespace {

// Members are built in the order written, so the engine exists before the first scene object and
// outlives the root on the way down.
struct RectTransformFixture : ::testing::Test {
    Testing::TestEngine engine;
    std::shared_ptr<SceneObject> root = SceneObject::Create("Root");
    RectTransform* rootRect = root->AddComponent<RectTransform>();

    RectTransformFixture() {
        // The root fills the default 1080 x 1920 screen.
        rootRect->SetAnchorMin({0.0f, 0.0f});
        rootRect->SetAnchorMax({1.0f, 1.0f});
        rootRect->SetSizeDelta({0.0f, 0.0f});
    }
    // The resolution is static and two tests change it; without the reset the next test would
    // start with their screen size.
    ~RectTransformFixture() override { Screen::Reset(); }

    // The parent keeps the new object alive once the local pointer is gone; callers get a plain
    // pointer they don't own.
    RectTransform* Child() {
        auto child = SceneObject::Create("Child", &root->transform());
        return child->AddComponent<RectTransform>();
    }
};

TEST_F(RectTransformFixture, RootCoversTheScreen) {
    EXPECT_EQ(rootRect->WorldRect(), Rect(0.0f, 0.0f, 1080.0f, 1920.0f));
    // The local rectangle is measured from the pivot, here the centre, so it starts at minus half
    // the size: -540 and -960.
    EXPECT_EQ(rootRect->rect(), Rect(-540.0f, -960.0f, 1080.0f, 1920.0f));
}

TEST_F(RectTransformFixture, LayoutFollowsAnchorsPivotAndOffsets) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;
    };
    // For the stretched case the anchors span 1080 x 960 from y 960. The width becomes 1080 - 20 =
    // 1060 around the centre x of 540, so the left edge lies at 540 - 530 = 10.
    const std::vector<Case> cases = {
        // A 100 x 50 box at the centre.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, Rect(490, 935, 100, 50)},
        // Pivot at the bottom-left corner, moved by (10, 20) from the bottom-left anchor.
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, Rect(10, 20, 100, 50)},
        // Stretched over the top half, 20 units narrower.
        {{0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0}, Rect(10, 960, 1060, 960)},
    };
    auto* child = Child();
    // One child serves all the cases; setting the five properties each time leaves nothing over
    // from the case before.
    for (const auto& c : cases) {
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetAnchoredPosition(c.anchoredPosition);
        child->SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(child->WorldRect(), c.expected) << c.expected.ToString();
    }
}

TEST_F(RectTransformFixture, OffsetsMoveOneCornerOnly) {
    auto* child = Child();
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({0, 0});
    // The minimum offset moves the bottom-left corner and the maximum offset the top-right one.
    // Setting the second must keep the first, which leaves a height of 1920 - 96 - 96 = 1728.
    child->SetOffsetMin({0, 96});
    child->SetOffsetMax({0, -96});
    EXPECT_EQ(child->WorldRect(), Rect(0, 96, 1080, 1728));
}

TEST_F(RectTransformFixture, ScreenChangesReachTheLayout) {
    Screen::SetResolution(1080, 2400);
    EXPECT_EQ(rootRect->WorldRect(), Rect(0, 0, 1080, 2400));
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 2400));
    EXPECT_THROW(Screen::SetResolution(0, 10), ArgumentException);
}

// The screen rectangle is kept between queries: each change of what it is made from must
// reach a grandchild that was queried just before it.
TEST_F(RectTransformFixture, AKeptRectangleFollowsEveryChangeAboveIt) {
    auto* child = Child();
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0, 0});
    child->SetPivot({0, 0});
    child->SetSizeDelta({400, 400});
    auto grandchildObject = SceneObject::Create("Grandchild", &child->transform());
    auto* grandchild = grandchildObject->AddComponent<RectTransform>();
    grandchild->SetAnchorMin({1, 1});
    grandchild->SetAnchorMax({1, 1});
    grandchild->SetPivot({0, 0});
    grandchild->SetSizeDelta({10, 10});
    auto other = SceneObject::Create("Other");
    auto* otherRect = other->AddComponent<RectTransform>();
    otherRect->SetAnchorMin({0, 0});
    otherRect->SetAnchorMax({0, 0});
    otherRect->SetPivot({0, 0});
    otherRect->SetAnchoredPosition({7, 7});
    struct Step {
        const char* name;
        std::function<void()> change;
        Rect expected;
    };
    // The steps build on each other, so their order matters. After the offset the parent's
    // top-right corner is at (205, 306). Halving the root adds 540 to x, giving 745; the 2000 wide
    // screen makes that 1000, giving 1205. The new parent spans 7 to 107, so a box of 10 with its
    // pivot at the top right starts at 97. Without a parent rectangle the screen corner (2000,
    // 1000) takes over.
    const std::vector<Step> steps = {
        {"start", [] {}, Rect(400, 400, 10, 10)},
        {"parent moved", [&] { child->SetAnchoredPosition({5, 6}); }, Rect(405, 406, 10, 10)},
        {"parent resized by an offset", [&] { child->SetOffsetMax({205, 306}); }, Rect(205, 306, 10, 10)},
        {"root's anchors", [&] { rootRect->SetAnchorMin({0.5f, 0}); }, Rect(745, 306, 10, 10)},
        {"screen resized", [] { Screen::SetResolution(2000, 1000); }, Rect(1205, 306, 10, 10)},
        {"own pivot", [&] { grandchild->SetPivot({1, 1}); }, Rect(1195, 296, 10, 10)},
        {"reparented", [&] { grandchildObject->transform().SetParent(&other->transform(), false); },
         Rect(97, 97, 10, 10)},
        {"new parent's rect removed", [&] { DestroyImmediate(otherRect); }, Rect(1990, 990, 10, 10)},
    };
    for (const Step& step : steps) {
        step.change();
        // This query also refills the kept rectangle, so the next step starts from a value that
        // its change has to invalidate.
        EXPECT_EQ(grandchild->WorldRect(), step.expected) << step.name << ": " << grandchild->WorldRect().ToString();
    }
}

TEST_F(RectTransformFixture, SettingTheWorldPositionPutsThePivotOnTheScreenPoint) {
    // A marker inside a stretched slot: wherever its anchors and pivot are, the pivot lands
    // on the point, and only the anchored position changes.
    auto* slot = Child();
    slot->SetAnchorMin({0.25f, 0.5f});
    slot->SetAnchorMax({0.75f, 1.0f});
    slot->SetSizeDelta({0, 0});
    auto marker = SceneObject::Create("Marker", &slot->sceneObject().transform());
    auto* rect = marker->AddComponent<RectTransform>();
    // The slot covers x 270 to 810 and y 960 to 1920, so this bottom-right anchor lies at (810,
    // 960).
    rect->SetAnchorMin({1, 0});
    rect->SetAnchorMax({1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({40, 20});

    rect->SetPosition({300, 1200, 7});
    // The depth passed in is dropped: z goes in as 7 and comes back as 0.
    EXPECT_EQ(rect->position(), Vector3(300, 1200, 0));
    // The pivot is at the middle of the bottom edge, so the box begins half its width to the left:
    // 300 - 20 = 280.
    EXPECT_EQ(rect->WorldRect(), Rect(280, 1200, 40, 20));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(300 - 810, 1200 - 960));
    EXPECT_EQ(rect->sizeDelta(), Vector2(40, 20));

    rect->SetPosition({-1000, -1000, 0});  // off screen, as a marker behind the camera
    EXPECT_EQ(rect->position(), Vector3(-1000, -1000, 0));
}

}  // namespace
}  // namespace Engine
