/*
 * Checks the list of pointers that a drag area keeps, and the debug overlay drawn from it. The
 * first test sends fingers through the event system, whereas the others mostly call the pointer
 * handlers directly to control each event. Entries are added only while the component is Active,
 * are updated by drags and lose their movement in a frame without events. The overlay turns them
 * into squares in screen coordinates.
 */
#include "game/Scripts/Input/DragComponent.h"

#include <gtest/gtest.h>

#include "engine/Loop/Application.h"
#include "engine/UI/PointerEventData.h"
#include "game/Scripts/Input/DebugDragComponent.h"
#include "tests/game/Input/DragAreaWorld.h"

namespace {

using namespace KalvoraGames::Zelvane;
using EState = DragComponent::EState;

// Makes an event for calling a handler directly, past the event system; without a third argument
// the pointer has not moved.
Engine::PointerEventData Pointer(int id, Engine::Vector2 position, Engine::Vector2 delta = {}) {
    Engine::PointerEventData data(id);
    data.SetPosition(position);
    data.SetDelta(delta);
    return data;
}

class DragComponentTest : public ::testing::Test {
protected:
    // The editor flag is global, so it is put back here even when a test stops halfway, or later
    // tests would run in editor mode.
    ~DragComponentTest() override { Engine::Application::SetIsEditor(false); }
    DragAreaWorld::World _world;
    // Bound to the component that _world creates, so _world has to be declared before it.
    DragComponent& _drag = *_world.Drag;
};

TEST_F(DragComponentTest, TracksTheFingersTheEventSystemRoutesToIt) {
    _world.Fingers({{3, {100.0f, 100.0f}}});
    ASSERT_EQ(_drag.TotalDragsCount(), 1);
    EXPECT_EQ(_drag.GetAllDrags()[0].Id, 3);

    // Finger 3 moves 60 to the right while finger 4 lands. The moved entry keeps its index and
    // remembers 100 as its previous x.
    _world.Fingers({{3, {160.0f, 100.0f}}, {4, {800.0f, 500.0f}}});
    const auto drags = _drag.GetAllDrags();
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_EQ(drags[0].Position, (Engine::Vector2{160.0f, 100.0f})) << "the drag moved the first finger";
    EXPECT_EQ(drags[0].PrevPosition(), (Engine::Vector2{100.0f, 100.0f}));

    // Leaving finger 3 out of the list lifts it. Its entry goes and finger 4 moves up to index 0,
    // so an index does not identify a finger, but Id does.
    _world.Fingers({{4, {800.0f, 500.0f}}});
    ASSERT_EQ(_drag.TotalDragsCount(), 1);
    EXPECT_EQ(_drag.GetAllDrags()[0].Id, 4);
    _world.Fingers({});
    EXPECT_EQ(_drag.TotalDragsCount(), 0);
}

TEST_F(DragComponentTest, EventsAddEntriesOnlyWhileActiveAndRemoveThemAlways) {
    auto down = Pointer(1, {10, 10});
    _drag.SetState(EState::Disabled);
    _drag.OnPointerDown(down);
    // A drag that begins while the component is disabled must not slip in an entry either.
    _drag.OnBeginDrag(down);
    EXPECT_EQ(_drag.TotalDragsCount(), 0);

    _drag.SetState(EState::Active);
    auto unknown = Pointer(2, {10, 10});
    _drag.OnDrag(unknown);
    EXPECT_EQ(_drag.TotalDragsCount(), 0) << "a drag of an untracked pointer is ignored";
    _drag.OnPointerDown(down);
    // Two pointers are tracked now, so the zero below shows that disabling clears the whole list
    // and not just one entry.
    _drag.OnPointerDown(unknown);
    _drag.SetState(EState::Disabled);
    EXPECT_EQ(_drag.TotalDragsCount(), 0) << "disabling forgets every pointer";

    _drag.SetState(EState::Active);
    _drag.OnPointerDown(down);
    _drag.SetState(EState::Active);
    // The end of a drag is enough to drop the entry, with no pointer up event needed.
    _drag.OnEndDrag(down);
    EXPECT_EQ(_drag.TotalDragsCount(), 0);
}

TEST_F(DragComponentTest, EnterAndExitCountOnlyOutsideTheEditor) {
    // Given a movement of (4, 4) so that the zero delta expected below shows it was discarded.
    auto enter = Pointer(5, {10, 10}, {4, 4});
    Engine::Application::SetIsEditor(true);
    _drag.OnPointerEnter(enter);
    EXPECT_EQ(_drag.TotalDragsCount(), 0);

    Engine::Application::SetIsEditor(false);
    _drag.OnPointerEnter(enter);
    ASSERT_EQ(_drag.TotalDragsCount(), 1);
    EXPECT_EQ(_drag.GetAllDrags()[0].Delta, Engine::Vector2{}) << "an entering pointer has no delta";

    Engine::Application::SetIsEditor(true);
    // In the editor an exit is ignored just like an enter, so the entry stays until the same event
    // arrives outside it.
    _drag.OnPointerExit(enter);
    EXPECT_EQ(_drag.TotalDragsCount(), 1);
    Engine::Application::SetIsEditor(false);
    _drag.OnPointerExit(enter);
    EXPECT_EQ(_drag.TotalDragsCount(), 0);
}

TEST_F(DragComponentTest, AnEntryNotRefreshedInAFrameLosesItsDelta) {
    auto moved = Pointer(1, {50, 50}, {7, 0});
    _drag.OnPointerDown(moved);
    EXPECT_EQ(_drag.GetAllDrags()[0].Delta, (Engine::Vector2{7, 0}));
    // A frame without an event for this pointer. The entry stays where it was, but its delta
    // becomes zero, so a finger held still does not keep reporting its last movement.
    _world.Engine.RunFrames(1);
    EXPECT_EQ(_drag.GetAllDrags()[0].Delta, Engine::Vector2{});
    EXPECT_EQ(_drag.GetAllDrags()[0].Position, (Engine::Vector2{50, 50}));
}

TEST_F(DragComponentTest, TheDebugOverlayDrawsTheStartAndEveryPointerTopLeftOrigin) {
    auto* debug = _drag.sceneObject().AddComponent<DebugDragComponent>();
    // With no pointer down there is no start to show, so nothing is drawn.
    EXPECT_TRUE(debug->OnGUI().empty());

    auto first = Pointer(1, {100, 300});
    _drag.OnPointerDown(first);
    auto quads = debug->OnGUI();
    // A single pointer gives two squares: the place where it started comes first, then its current
    // place.
    ASSERT_EQ(quads.size(), 2u);
    // Side 0.1 x min(1000, 2000) = 100, centred on (100, 2000 - 300).
    EXPECT_EQ(quads[0].Rect, Engine::Rect(50, 1650, 100, 100));
    EXPECT_EQ(quads[0].Color, debug->InitialPositionColor);
    EXPECT_EQ(quads[1].Color, debug->QuadColor);

    auto later = Pointer(1, {400, 300});
    _drag.OnDrag(later);
    quads = debug->OnGUI();
    EXPECT_EQ(quads[0].Rect, Engine::Rect(50, 1650, 100, 100)) << "the start stays for the showing";
    // Only the current square follows the drag: x is 400 - 50 = 350, and y is 2000 - 300 - 50 =
    // 1650, as before.
    EXPECT_EQ(quads[1].Rect, Engine::Rect(350, 1650, 100, 100));
}

}  // namespace
