/*
 * Sends touches and mouse input through an event system on a small scene and compares the
 * resulting handler calls, in order, as text. A test feeds input and runs a frame; the system
 * finds the topmost target under the pointer and calls the handlers on it or on its parents.
 * Recorder components append a line for each call to one shared log, which the test then takes and
 * empties. Input is static state, so the world resets it before and after a test. Two tests skip
 * the input and check the raycast order on its own.
 */
#include "engine/UI/EventSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Input/Input.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/IBeginDragHandler.h"
#include "engine/UI/IDragHandler.h"
#include "engine/UI/IEndDragHandler.h"
#include "engine/UI/IPointerClickHandler.h"
#include "engine/UI/IPointerDownHandler.h"
#include "engine/UI/IPointerEnterHandler.h"
#include "engine/UI/IPointerExitHandler.h"
#include "engine/UI/IPointerUpHandler.h"
#include "engine/UI/RaycastTarget.h"
#include "engine/UI/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace Engine {
namespace {

using Log = std::vector<std::string>;

// Builds lines such as "B down 0": object name, event and pointer id. Fingers use their own ids,
// and the mouse shows up as -1.
std::string Entry(const Component& component, const char* what, const PointerEventData& data) {
    return component.sceneObject().name() + " " + what + " " + std::to_string(data.pointerId());
}

// Writes to a log it does not own. Having all three press handlers on one component lets a test
// read the order of down, up and click.
class PressRecorder : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
public:
    explicit PressRecorder(Log* log) : _log(log) {}
    void OnPointerDown(PointerEventData& data) override { _log->push_back(Entry(*this, "down", data)); }
    void OnPointerUp(PointerEventData& data) override { _log->push_back(Entry(*this, "up", data)); }
    void OnPointerClick(PointerEventData& data) override { _log->push_back(Entry(*this, "click", data)); }

private:
    Log* _log;
};

// Separate from the press recorder, so that a test can leave hover entries out of its log.
class HoverRecorder final : public Component, public IPointerEnterHandler, public IPointerExitHandler {
public:
    explicit HoverRecorder(Log* log) : _log(log) {}
    void OnPointerEnter(PointerEventData& data) override { _log->push_back(Entry(*this, "enter", data)); }
    void OnPointerExit(PointerEventData& data) override { _log->push_back(Entry(*this, "exit", data)); }

private:
    Log* _log;
};

class DragRecorder final : public Component,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
public:
    explicit DragRecorder(Log* log) : _log(log) {}
    void OnBeginDrag(PointerEventData& data) override { _log->push_back(Entry(*this, "begin", data)); }
    // Logs the movement as well as the position, which shows that delta is counted from the
    // previous position and not from the press.
    void OnDrag(PointerEventData& data) override {
        _log->push_back(Entry(*this, "drag", data) + " " + Describe(data.delta()) + " at " +
                        Describe(data.position()));
    }
    void OnEndDrag(PointerEventData& data) override { _log->push_back(Entry(*this, "end", data)); }

private:
    // The casts cut off fractions, so tests that compare this text use whole pixels.
    static std::string Describe(const Vector2& v) {
        return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
    }
    Log* _log;
};

class ThrowingDownHandler final : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("handler failed"); }
};

// Destroys its own object, and itself with it, in the middle of the callback; nothing of it may be
// used after the call.
class SelfDestroyingDownHandler final : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { DestroyImmediate(&sceneObject()); }
};

// A screen-covering canvas, an event system and helpers to place UI elements on it.
struct UiWorld {
    // Declared first, so it is built before the scene objects that the constructor creates.
    Testing::TestEngine engine;
    Log log;
    SceneObject* canvas = nullptr;
    EventSystem* eventSystem = nullptr;

    UiWorld() {
        // Touches or a mouse position left by an earlier test would otherwise show up in the first
        // frame.
        Input::Reset();
        canvas = CanvasObject("Canvas", 0);
        eventSystem = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    ~UiWorld() { Input::Reset(); }

    static SceneObject* CanvasObject(const char* name, int sortingOrder) {
        auto object = SceneObject::Create(name);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        // The sorting order decides between canvases; within one canvas the order of the tree
        // does.
        object->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
        return object.get();
    }

    // An element at (x, y) from its parent's bottom-left corner.
    static SceneObject& Element(const char* name, SceneObject& parent, float x, float y, float width,
                                float height) {
        auto object = SceneObject::Create(name, &parent.transform());
        auto* rect = object->AddComponent<RectTransform>();
        // Both anchors and the pivot are at the lower left, so the anchored position is the
        // distance from corner to corner and the size delta is the full size.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition({x, y});
        rect->SetSizeDelta({width, height});
        // Without this component the raycast would not hit the element.
        object->AddComponent<RaycastTarget>();
        return *object;
    }

    // An element with the press and hover recorders, both writing to this world's log; it is not
    // the engine's button component.
    SceneObject& Button(const char* name, SceneObject& parent, float x, float y, float w, float h) {
        SceneObject& object = Element(name, parent, x, y, w, h);
        object.AddComponent<PressRecorder>(&log);
        object.AddComponent<HoverRecorder>(&log);
        return object;
    }

    void Touch(int finger, TouchPhase phase, Vector2 position) {
        Input::InjectTouch(finger, phase, position);
        // One frame for one touch event, so a began and an ended do not fall into the same frame.
        engine.RunFrames(1);
    }

    // Leaves the log empty, so the next check sees just what came after this one.
    Log Take() { return std::exchange(log, {}); }
};

std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> names;
    for (const RaycastResult& hit : hits) {
        names.push_back(hit.gameObject ? hit.gameObject->name() : "<none>");
    }
    return names;
}

TEST(EventSystemTest, ATapGoesToTheTopmostTargetOnly) {
    UiWorld ui;
    // A covers 0 to 200 and B 100 to 300 on both axes: the point 150,150 lies in both and 50,50 in
    // A alone.
    ui.Button("A", *ui.canvas, 0, 0, 200, 200);
    ui.Button("B", *ui.canvas, 100, 100, 200, 200);  // later sibling: drawn over A

    ui.Touch(0, TouchPhase::Began, {150, 150});
    EXPECT_EQ(ui.Take(), (Log{"B enter 0", "B down 0"}));
    EXPECT_TRUE(ui.eventSystem->IsPointerOverGameObject(0));
    ui.Touch(0, TouchPhase::Ended, {150, 150});
    // A lifted finger is no longer over anything, so the exit follows in the same frame as the
    // click.
    EXPECT_EQ(ui.Take(), (Log{"B up 0", "B click 0", "B exit 0"}));
    // The data of a finger is dropped when it lifts, and the lookup then gives null.
    EXPECT_EQ(ui.eventSystem->GetPointerData(0), nullptr);

    ui.Touch(0, TouchPhase::Began, {50, 50});
    ui.Touch(0, TouchPhase::Ended, {50, 50});
    EXPECT_EQ(ui.Take(), (Log{"A enter 0", "A down 0", "A up 0", "A click 0", "A exit 0"}));

    ui.Touch(0, TouchPhase::Began, {50, 50});
    ui.Touch(0, TouchPhase::Canceled, {50, 50});
    // A canceled touch still gets its up, so a pressed look can be undone, but no click.
    EXPECT_EQ(ui.Take(), (Log{"A enter 0", "A down 0", "A up 0", "A exit 0"}));
}

TEST(EventSystemTest, RaycastOrdersBySortingOrderThenDrawOrder) {
    UiWorld ui;
    // Sorting order 1 puts this canvas before the default one at 0, although the elements of that
    // one are created later.
    SceneObject* overlay = UiWorld::CanvasObject("Overlay", 1);
    UiWorld::Element("OverlayItem", *overlay, 0, 0, 50, 50);
    SceneObject& panel = UiWorld::Element("Panel", *ui.canvas, 0, 0, 500, 500);
    UiWorld::Element("Child", panel, 10, 10, 100, 100);
    // From here on the elements cover the test point but must not be hit, each for its own reason:
    // target switched off, object inactive, canvas disabled, no canvas above it.
    UiWorld::Element("NotATarget", *ui.canvas, 0, 0, 500, 500)
        .GetComponent<RaycastTarget>()
        ->SetRaycastTarget(false);
    UiWorld::Element("Inactive", *ui.canvas, 0, 0, 500, 500).SetActive(false);
    SceneObject* hidden = UiWorld::CanvasObject("Hidden", 5);
    UiWorld::Element("HiddenItem", *hidden, 0, 0, 500, 500);
    hidden->GetComponent<Canvas>()->SetEnabled(false);
    UiWorld::Element("NoCanvas", *SceneObject::Create("Loose"), 0, 0, 500, 500);

    // The point 20,20 lies in all three. The overlay comes first by sorting order, then the child,
    // which is drawn over its parent.
    EXPECT_EQ(Names(EventSystem::RaycastAll({20, 20})),
              (std::vector<std::string>{"OverlayItem", "Child", "Panel"}));
    EXPECT_EQ(Names(EventSystem::RaycastAll({400, 400})), (std::vector<std::string>{"Panel"}));
    EXPECT_TRUE(EventSystem::RaycastAll({600, 600}).empty());
    // A miss gives an invalid result instead of an object.
    EXPECT_FALSE(EventSystem::RaycastTopmost({600, 600}).isValid());
}

// The raycast visits the targets that are enabled on active objects: one that is disabled,
// deactivated or destroyed is not hit, and the order is the draw order at the time of the
// raycast, whatever the order the targets were enabled in.
TEST(EventSystemTest, RaycastFollowsTargetsAsTheyComeAndGo) {
    UiWorld ui;
    SceneObject& a = UiWorld::Element("A", *ui.canvas, 0, 0, 100, 100);
    SceneObject& group = UiWorld::Element("Group", *ui.canvas, 0, 0, 100, 100);
    SceneObject& b = UiWorld::Element("B", group, 0, 0, 100, 100);
    // Casts again at each call, so the same point is tested after every change.
    const auto hits = [] { return Names(EventSystem::RaycastAll({50, 50})); };
    using List = std::vector<std::string>;
    // Front to back: a child lies over its parent, and a later sibling with its children over an
    // earlier one.
    ASSERT_EQ(hits(), (List{"B", "Group", "A"}));

    b.GetComponent<RaycastTarget>()->SetEnabled(false);
    EXPECT_EQ(hits(), (List{"Group", "A"}));
    a.GetComponent<RaycastTarget>()->SetEnabled(false);
    a.GetComponent<RaycastTarget>()->SetEnabled(true);  // enabled last, still drawn first
    b.GetComponent<RaycastTarget>()->SetEnabled(true);
    EXPECT_EQ(hits(), (List{"B", "Group", "A"}));

    // Deactivating the parent takes B out as well, although B's own target stays enabled.
    group.SetActive(false);
    EXPECT_EQ(hits(), (List{"A"}));
    group.SetActive(true);
    // As the last sibling, A is now drawn over the group and the group's child.
    a.transform().SetAsLastSibling();
    EXPECT_EQ(hits(), (List{"A", "B", "Group"}));
    EXPECT_EQ(EventSystem::RaycastTopmost({50, 50}).gameObject->name(), "A");

    DestroyImmediate(&a);
    Destroy(&b);
    EXPECT_EQ(hits(), (List{"B", "Group"}));  // a deferred destroy is still there
    // The deferred destroy is carried out during this frame.
    ui.engine.RunFrames(1);
    EXPECT_EQ(hits(), (List{"Group"}));
}

TEST(EventSystemTest, ADragBeginsAtTheThresholdAndCancelsTheClick) {
    UiWorld ui;
    // The area has press, hover and drag recorders, so the log shows how the three kinds of events
    // mix.
    SceneObject& area = ui.Button("Area", *ui.canvas, 0, 0, 500, 500);
    area.AddComponent<DragRecorder>(&ui.log);

    ui.Touch(2, TouchPhase::Began, {100, 100});
    ui.Touch(2, TouchPhase::Moved, {105, 100});  // under the 10 pixel threshold
    EXPECT_EQ(ui.Take(), (Log{"Area enter 2", "Area down 2"}));

    // The threshold is measured from the press point: 112 - 100 = 12 passes 10, though this step
    // alone is 7.
    ui.Touch(2, TouchPhase::Moved, {112, 100});
    ui.Touch(2, TouchPhase::Stationary, {112, 100});  // no movement, no drag event
    ui.Touch(2, TouchPhase::Moved, {112, 130});
    // The first drag event comes in the same frame as the begin, with just the last step, 112 -
    // 105 = 7. The stationary touch adds no line.
    EXPECT_EQ(ui.Take(), (Log{"Area begin 2", "Area drag 2 7,0 at 112,100", "Area drag 2 0,30 at 112,130"}));

    ui.Touch(2, TouchPhase::Ended, {112, 130});
    // No click follows, because the press turned into a drag; the up comes before the end of the
    // drag.
    EXPECT_EQ(ui.Take(), (Log{"Area up 2", "Area end 2", "Area exit 2"}));
}

TEST(EventSystemTest, TheDragThresholdIsInclusiveAndConfigurable) {
    struct Case {
        int threshold;
        float move;
        bool drags;
    };
    // 9.9 stays under 10, and exactly 10 starts the drag. With a threshold of 0 or below, a move
    // of one pixel is enough.
    for (const Case& c :
         {Case{10, 9.9f, false}, Case{10, 10.0f, true}, Case{0, 1.0f, true}, Case{-5, 1.0f, true}}) {
        UiWorld ui;
        ui.eventSystem->SetPixelDragThreshold(c.threshold);
        UiWorld::Element("Area", *ui.canvas, 0, 0, 500, 500).AddComponent<DragRecorder>(&ui.log);
        ui.Touch(0, TouchPhase::Began, {100, 100});
        ui.Touch(0, TouchPhase::Moved, {100 + c.move, 100});
        // The finger is still down here, so its pointer data exists and can be dereferenced.
        EXPECT_EQ(ui.eventSystem->GetPointerData(0)->dragging(), c.drags) << c.threshold << " " << c.move;
    }
}

TEST(EventSystemTest, EventsBubbleToTheNearestHandlerAndHoverReachesEveryParent) {
    UiWorld ui;
    SceneObject& outer = ui.Button("Outer", *ui.canvas, 0, 0, 500, 500);
    SceneObject& inner = ui.Button("Inner", outer, 0, 0, 300, 300);
    // This is what the raycast hits; with no handler here, the events have to find one further up.
    UiWorld::Element("Leaf", inner, 0, 0, 100, 100);  // no handlers of its own

    ui.Touch(0, TouchPhase::Began, {50, 50});
    ui.Touch(0, TouchPhase::Ended, {50, 50});
    // Down, up and click stop at the first handler above the hit, Inner. Enter and exit go to
    // both, from the inside out, because a pointer over a child is over its parents too.
    EXPECT_EQ(ui.Take(), (Log{"Inner enter 0", "Outer enter 0", "Inner down 0", "Inner up 0", "Inner click 0",
                              "Inner exit 0", "Outer exit 0"}));
}

TEST(EventSystemTest, ADragHandledAboveThePressedObjectReleasesThePress) {
    UiWorld ui;
    SceneObject& scroll = UiWorld::Element("Scroll", *ui.canvas, 0, 0, 500, 500);
    scroll.AddComponent<DragRecorder>(&ui.log);
    // Has press handlers but no drag handler, so the drag finds its handler one level up, on
    // Scroll.
    UiWorld::Element("Item", scroll, 0, 0, 100, 100).AddComponent<PressRecorder>(&ui.log);

    ui.Touch(0, TouchPhase::Began, {50, 50});
    // A move of 30 pixels, well past the default threshold of 10.
    ui.Touch(0, TouchPhase::Moved, {50, 80});
    ui.Touch(0, TouchPhase::Ended, {50, 80});
    // Item gets its up as soon as Scroll takes over the drag, before the finger lifts, and no
    // click afterwards. Scroll then drags as usual, as in a list that scrolls under a pressed
    // entry.
    EXPECT_EQ(ui.Take(), (Log{"Item down 0", "Scroll begin 0", "Item up 0", "Scroll drag 0 0,30 at 50,80",
                              "Scroll end 0"}));
}

TEST(EventSystemTest, TheMouseHoversWithoutPressingAndClicksWithTheLeftButton) {
    UiWorld ui;
    ui.Button("A", *ui.canvas, 0, 0, 100, 100);
    ui.Button("B", *ui.canvas, 200, 0, 100, 100);
    ui.engine.RunFrames(1);
    EXPECT_TRUE(ui.Take().empty());  // no mouse fed yet

    Input::SetMousePosition({50, 50});
    ui.engine.RunFrames(1);
    Input::SetMousePosition({250, 50});
    ui.engine.RunFrames(1);
    // Moving alone gives hover events and no press. The exit from A comes before the enter on B in
    // the same frame.
    EXPECT_EQ(ui.Take(), (Log{"A enter -1", "A exit -1", "B enter -1"}));

    // Press and release get a frame of their own, so that the system sees the button change twice.
    Input::SetMouseButton(0, true);
    ui.engine.RunFrames(1);
    Input::SetMouseButton(0, false);
    ui.engine.RunFrames(1);
    Input::SetMousePosition({600, 600});
    ui.engine.RunFrames(1);
    // Unlike a lifted finger, the mouse is still over B after the click; the exit comes when it
    // moves away.
    EXPECT_EQ(ui.Take(), (Log{"B down -1", "B up -1", "B click -1", "B exit -1"}));
    EXPECT_FALSE(ui.eventSystem->IsPointerOverGameObject());
}

TEST(EventSystemTest, FingersAreTrackedByTheirIds) {
    UiWorld ui;
    ui.Button("A", *ui.canvas, 0, 0, 100, 100);
    ui.Button("B", *ui.canvas, 200, 0, 100, 100);
    // The list holds the fingers that are down, so one missing from the next list counts as
    // lifted. The ids start at 1 here, which shows that they are not taken as positions in the
    // list.
    Input::SetTouches({{1, {50, 50}}, {2, {250, 50}}});
    ui.engine.RunFrames(1);
    Input::SetTouches({{2, {250, 50}}});
    ui.engine.RunFrames(1);
    Input::SetTouches({});
    ui.engine.RunFrames(1);
    // Finger 1 finishes with a click while finger 2 stays down, and each line keeps the id of its
    // own finger.
    EXPECT_EQ(ui.Take(), (Log{"A enter 1", "A down 1", "B enter 2", "B down 2", "A up 1", "A click 1",
                              "A exit 1", "B up 2", "B click 2", "B exit 2"}));
}

TEST(EventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    UiWorld ui;
    SceneObject& button = UiWorld::Element("Button", *ui.canvas, 0, 0, 100, 100);
    // Added before the recorder on the same object, so the recorder's "down" shows that the call
    // went on after the throw.
    button.AddComponent<ThrowingDownHandler>();
    button.AddComponent<PressRecorder>(&ui.log);
    ui.Touch(0, TouchPhase::Began, {50, 50});
    ui.Touch(0, TouchPhase::Ended, {50, 50});
    EXPECT_TRUE(ui.engine.Console().Contains(LogType::Exception, "handler failed"));
    // The failed handler does not spoil the press either: the up and the click still arrive.
    EXPECT_EQ(ui.Take(), (Log{"Button down 0", "Button up 0", "Button click 0"}));
}

TEST(EventSystemTest, AHandlerThatDestroysItsObjectEndsThatPressQuietly) {
    UiWorld ui;
    ui.Button("Below", *ui.canvas, 0, 0, 100, 100);
    // The later sibling, so it lies over Below and takes the press. It has no hover recorder, and
    // its own enter leaves no line.
    UiWorld::Element("Doomed", *ui.canvas, 0, 0, 100, 100).AddComponent<SelfDestroyingDownHandler>();
    ui.Touch(0, TouchPhase::Began, {50, 50});
    // The move of 40 pixels would start a drag on a living object; with the pressed one gone, it
    // just updates the hover.
    ui.Touch(0, TouchPhase::Moved, {50, 90});
    ui.Touch(0, TouchPhase::Ended, {50, 90});
    // The press went to the top object, which is gone; the finger then hovers what is left.
    EXPECT_EQ(ui.Take(), (Log{"Below enter 0", "Below exit 0"}));
    // The missing object must be noticed and passed over, not run into and logged as an error.
    EXPECT_EQ(ui.engine.Console().Count(LogType::Exception), 0u);
}

TEST(EventSystemTest, OnlyTheCurrentEventSystemProcesses) {
    UiWorld ui;
    auto* second = SceneObject::Create("Second")->AddComponent<EventSystem>();
    // A second system does not take over while the first is enabled.
    EXPECT_EQ(EventSystem::current(), ui.eventSystem);
    ui.Button("A", *ui.canvas, 0, 0, 100, 100);
    ui.Touch(0, TouchPhase::Began, {50, 50});
    // Single entries show that the touch was handled once and not by both systems.
    EXPECT_EQ(ui.Take(), (Log{"A enter 0", "A down 0"}));

    ui.eventSystem->SetEnabled(false);  // forgets its pointers without callbacks
    // Disabling the current system hands its role to the other one at once, without a frame in
    // between.
    EXPECT_EQ(EventSystem::current(), second);
    ui.Touch(0, TouchPhase::Ended, {50, 50});
    EXPECT_TRUE(ui.Take().empty());  // the second system never saw the press
}

}  // namespace
}  // namespace Engine
