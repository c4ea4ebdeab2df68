#include "engine/UI/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Core/Exception.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Screen.h"
#include "tests/support/TestEngine.h"

namespace Engine {
namespace {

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
    ~RectTransformFixture() override { Screen::Reset(); }

    RectTransform* Child() {
        auto child = SceneObject::Create("Child", &root->transform());
        return child->AddComponent<RectTransform>();
    }
};

TEST_F(RectTransformFixture, RootCoversTheScreen) {
    EXPECT_EQ(rootRect->WorldRect(), Rect(0.0f, 0.0f, 1080.0f, 1920.0f));
    EXPECT_EQ(rootRect->rect(), Rect(-540.0f, -960.0f, 1080.0f, 1920.0f));
}

TEST_F(RectTransformFixture, LayoutFollowsAnchorsPivotAndOffsets) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;
    };
    const std::vector<Case> cases = {
        // A 100 x 50 box at the centre.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, Rect(490, 935, 100, 50)},
        // Pivot at the bottom-left corner, moved by (10, 20) from the bottom-left anchor.
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, Rect(10, 20, 100, 50)},
        // Stretched over the top half, 20 units narrower.
        {{0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0}, Rect(10, 960, 1060, 960)},
    };
    auto* child = Child();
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

}  // namespace
}  // namespace Engine
