/*
 * Drives a scroll view with injected touches and checks where its content ends up and which
 * buttons get clicked. The fixture nests a content column inside a viewport, lets a vertical
 * layout group size and place it, and records button indices as clicks arrive. A drag then shifts
 * the content's anchored position, which moves the buttons under fixed screen points. A separate
 * test lays out a horizontal row without any scrolling.
 */
#include "engine/UI/ScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "tests/support/UiTestWorld.h"

namespace Engine {
namespace {

using Testing::UiTestWorld;

// A scroll view 200 wide with a viewport from y 500 to 800, holding a column of five
// buttons 100 high, 10 apart, inside 5 units of padding at the top and the bottom.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        SceneObject* view = UiTestWorld::Element("ScrollView", *ui.canvas, 0, 500, 200, 300);
        scroll = view->AddComponent<ScrollRect>();
        SceneObject* viewportObject = UiTestWorld::Stretched("Viewport", view);
        auto contentObject = SceneObject::Create("Content", &viewportObject->transform());
        content = contentObject->AddComponent<RectTransform>();
        // Anchors and pivot sit on the viewport's top edge, so the content grows downwards and a
        // positive anchored y scrolls it up. The zero size delta takes the width from the
        // viewport.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        layout = contentObject->AddComponent<VerticalLayoutGroup>();
        layout->SetPadding({0, 0, 5, 5});
        layout->SetSpacing(10);
        // The height comes from the children: 5 x 100 for the buttons, 4 x 10 for the gaps and 10
        // for the padding make 550.
        layout->SetFitToChildren(true);
        scroll->SetViewport(viewportObject->GetComponent<RectTransform>());
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        for (int i = 0; i < 5; ++i) {
            const std::string name = "Plane" + std::to_string(i);
            auto* button =
                UiTestWorld::Element(name.c_str(), *contentObject, 0, 0, 200, 100)->AddComponent<Button>();
            // The index is captured by value, since the loop variable is gone by the time a click
            // arrives.
            button->onClick().AddListener([this, i] { clicked.push_back(i); });
        }
        ui.engine.RunFrames(1);  // the first layout
    }

    // Presses at one point, moves in equal parts with a frame after each, and releases at the far
    // end. A move by 1000 in 4 steps advances 250 per frame.
    void Drag(Vector2 from, Vector2 by, int steps) {
        Input::InjectTouch(0, TouchPhase::Began, from);
        ui.engine.RunFrames(1);
        for (int i = 1; i <= steps; ++i) {
            Input::InjectTouch(0, TouchPhase::Moved, from + by * (static_cast<float>(i) / steps));
            ui.engine.RunFrames(1);
        }
        ui.Release(from + by);
    }

    UiTestWorld ui;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    VerticalLayoutGroup* layout = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollRectTest, TheLayoutStacksTheButtonsAndTheContentFitsThem) {
    EXPECT_EQ(content->WorldRect(), Rect(0, 800 - 550, 200, 550));
    const Transform& column = content->transform();
    for (int i = 0; i < 5; ++i) {
        // Button tops are 110 apart, its height plus the gap: 795, 685, 575, 465 and 355.
        const float top = 800.0f - 5.0f - 110.0f * static_cast<float>(i);
        EXPECT_EQ(column.GetChild(i).sceneObject().GetComponent<RectTransform>()->WorldRect(),
                  Rect(0, top - 100, 200, 100))
            << i;
    }
    EXPECT_EQ(scroll->viewRect(), Rect(0, 500, 200, 300));
}

TEST_F(ScrollRectTest, OnlyTheButtonsInsideTheViewportTakeTaps) {
    ui.Tap({100, 740});  // Plane0
    // Plane3 covers y 365 to 465, while the viewport ends at 500, so the tap must not reach it.
    ui.Tap({100, 400});  // Plane3 lies here, below the viewport
    EXPECT_EQ(clicked, (std::vector<int>{0}));
}

TEST_F(ScrollRectTest, DraggingScrollsWithoutClickingAndStopsAtTheEnds) {
    Drag({100, 600}, {30, 200}, 2);  // starts on Plane1; sideways movement is ignored
    EXPECT_TRUE(clicked.empty());
    // Content of 550 in a viewport of 300 can scroll by 250, so 200 passes unclamped. Plane3 now
    // covers y 565 to 665.
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 200));
    ui.Tap({100, 600});  // Plane3 has come up to here
    EXPECT_EQ(clicked, (std::vector<int>{3}));

    // The drag asks for far more than the 50 units left, so the content stops at 250.
    Drag({100, 600}, {0, 1000}, 4);
    EXPECT_EQ(content->WorldRect().yMin(), 500.0f);  // the last button rests on the bottom edge
    Drag({100, 600}, {0, -2000}, 4);
    EXPECT_EQ(content->WorldRect().yMax(), 800.0f);  // back at the top
}

TEST(LinearLayoutGroupTest, ARowAlignsItsChildrenAndSkipsInactiveOnes) {
    UiTestWorld ui;
    SceneObject* row = UiTestWorld::Element("Row", *ui.canvas, 0, 0, 400, 100);
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 20, 0, 0});
    group->SetSpacing(5);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    auto* a = UiTestWorld::Element("A", *row, 0, 0, 50, 40)->GetComponent<RectTransform>();
    // If the inactive child counted, it would lengthen the row by its width and one gap, 55 units.
    UiTestWorld::Element("Hidden", *row, 0, 0, 50, 40)->SetActive(false);
    auto* b = UiTestWorld::Element("B", *row, 0, 0, 100, 60)->GetComponent<RectTransform>();
    group->Rebuild();
    // Inner width 370, row length 155: the row starts at 10 + (370 - 155) / 2.
    EXPECT_EQ(a->WorldRect(), Rect(117.5f, 30, 50, 40));
    // B follows A after one gap, 117.5 + 50 + 5 = 172.5, and its height of 60 centres in 100 at y
    // 20.
    EXPECT_EQ(b->WorldRect(), Rect(172.5f, 20, 100, 60));
}

}  // namespace
}  // namespace Engine
