/*
 * Checks how touches on the drag area become a steering position from 0 to 1 and an acceleration
 * of 0 or 1. Each frame the fingers travel through the event system to the drag component, and
 * TouchRoutine then reads that component, so the frame has to run before the read. The position
 * survives lifting and resetting, while the acceleration follows whether a finger is down.
 */
#include "game/Scripts/Input/AirplaneTouchPositionUserInput.h"

#include <gtest/gtest.h>

#include "engine/Scene/ObjectOperations.h"
#include "tests/game/Input/DragAreaWorld.h"

namespace {

using namespace KalvoraGames::Zelvane;

class AirplaneTouchPositionUserInputTest : public ::testing::Test {
protected:
    // Runs after both members are built, so the world's drag component already exists.
    AirplaneTouchPositionUserInputTest() { _input.SetDragComponent(_world.Drag); }
    // One frame with these fingers, then the input reads them.
    void Frame(const std::vector<Engine::Input::TouchPoint>& fingers) {
        _world.Fingers(fingers);
        _input.TouchRoutine();
    }

    DragAreaWorld::World _world;
    AirplaneTouchPositionUserInput _input{std::make_shared<GameplayInputConfig>()};
};

TEST_F(AirplaneTouchPositionUserInputTest, AHeldFingerAcceleratesTowardItsPlaceAndLiftingKeepsThePlace) {
    EXPECT_FALSE(_input.HasInput());
    Frame({{0, {300.0f, 200.0f}}});
    EXPECT_TRUE(_input.HasInput());
    EXPECT_FLOAT_EQ(_input.GetAcceleration(), 1.0f);
    // The result is 0.25 and not 0.3 because the edges do not count: with 100 pixels off each
    // side, (300 - 100) / 800 = 0.25.
    EXPECT_FLOAT_EQ(_input.GetPosition(), 0.25f);

    Frame({{0, {300.0f, 200.0f}}});
    EXPECT_FLOAT_EQ(_input.GetAcceleration(), 1.0f) << "held still";
    EXPECT_FLOAT_EQ(_input.GetPosition(), 0.25f);

    Frame({});  // the lifted finger is still reported, as ended, in this frame
    // In this second empty frame no touch is left at all, and the acceleration drops to 0.
    Frame({});
    EXPECT_FLOAT_EQ(_input.GetAcceleration(), 0.0f);
    EXPECT_FLOAT_EQ(_input.GetPosition(), 0.25f);
    EXPECT_TRUE(_input.HasInput()) << "the pilot keeps steering to the last place";

    _input.ResetInput();
    EXPECT_FALSE(_input.HasInput());
    EXPECT_FLOAT_EQ(_input.GetPosition(), 0.25f) << "reset clears HasInput only";
}

TEST_F(AirplaneTouchPositionUserInputTest, TheScreenEdgesAreDeadBands) {
    // On the 1000 wide screen 50 and 950 lie inside the edge bands and are held at 0 and 1, while
    // the middle maps to 0.5.
    for (const auto& [x, position] :
         std::vector<std::pair<float, float>>{{50.0f, 0.0f}, {500.0f, 0.5f}, {950.0f, 1.0f}}) {
        Frame({{0, {x, 100.0f}}});
        EXPECT_NEAR(_input.GetPosition(), position, 1e-5f) << x;
    }
}

TEST_F(AirplaneTouchPositionUserInputTest, ATouchOutsideTheDragAreaChangesNothing) {
    Frame({{0, {700.0f, 100.0f}}});
    const float position = _input.GetPosition();
    Frame({{0, {100.0f, 1500.0f}}});  // slid up, out of the area
    EXPECT_FLOAT_EQ(_input.GetPosition(), position);
    // The finger is still down, so it keeps accelerating although its new place is ignored.
    EXPECT_FLOAT_EQ(_input.GetAcceleration(), 1.0f);
}

TEST_F(AirplaneTouchPositionUserInputTest, OnlyTheFirstTouchCounts) {
    Frame({{0, {700.0f, 100.0f}}});
    const float position = _input.GetPosition();
    // The second finger lies at the left edge and would pull the position to 0 if it were counted.
    Frame({{0, {700.0f, 100.0f}}, {1, {100.0f, 100.0f}}});
    EXPECT_FLOAT_EQ(_input.GetPosition(), position);
}

TEST_F(AirplaneTouchPositionUserInputTest, ADisabledOrDestroyedDragAreaGivesNoInput) {
    _world.Drag->SetState(DragComponent::EState::Disabled);
    Frame({{0, {700.0f, 100.0f}}});
    EXPECT_FALSE(_input.HasInput());
    EXPECT_FLOAT_EQ(_input.GetAcceleration(), 0.0f);

    // Made active again first, so that the missing input below is due to the destruction alone.
    _world.Drag->SetState(DragComponent::EState::Active);
    // The input still has the component it was given, and has to cope with that component being
    // destroyed.
    Engine::DestroyImmediate(_world.Drag);
    Frame({{0, {700.0f, 100.0f}}});
    EXPECT_FALSE(_input.HasInput());
}

}  // namespace
