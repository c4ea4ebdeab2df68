/*
 * Drives finger positions through a drag area and the game loop into the input service, then reads
 * the inputs it hands out: touch position, drag position and joystick. The fixture wires loop,
 * service and drag component anew for each test, and a call to Fingers sets the pointers that the
 * next reads reflect. The cases show how the inputs differ on a moving, lifted or second finger
 * and on a reset.
 */
#include "game/Scripts/Input/GameplayInputService.h"

#include <gtest/gtest.h>

#include "game/Scripts/GameLoop/GameLoopService.h"
#include "game/Scripts/Input/ViewportPointInput.h"
#include "game/Scripts/Installers/Level/LevelInstaller.h"
#include "game/Scripts/Misc/SequentialUpdate.h"
#include "tests/game/Input/DragAreaWorld.h"

namespace {

using namespace KalvoraGames::Zelvane;

class GameplayInputServiceTest : public ::testing::Test {
protected:
    GameplayInputServiceTest() {
        // The loop rejects a subscriber for an order it was not given, so it needs the order list
        // before the service gets hold of it.
        _gameLoop->Initialize(LevelInstaller::BuildOrders());
        _service = std::make_shared<GameplayInputService>(std::make_shared<ViewportPointInput>(), _config,
                                                          _gameLoop);
        _service->SetDragComponent(_world.Drag);
    }
    ~GameplayInputServiceTest() override {
        // The service goes first, while the loop it was built on is still working.
        _service->Dispose();
        _gameLoop->Dispose();
    }

    DragAreaWorld::World _world;
    // Declared before the loop, whose initializer reads it: members are initialized in declaration
    // order.
    std::shared_ptr<SequentialUpdate> _relay = SequentialUpdate::Create();
    std::shared_ptr<GameLoopService> _gameLoop = std::make_shared<GameLoopService>(_relay);
    std::shared_ptr<GameplayInputConfig> _config = std::make_shared<GameplayInputConfig>();
    std::shared_ptr<GameplayInputService> _service;
};

TEST_F(GameplayInputServiceTest, EachFrameFeedsTheTouchInputTheRaceReads) {
    _world.Fingers({{0, {500.0f, 100.0f}}});
    const auto touch = _service->TouchPositionUserInput();
    EXPECT_TRUE(touch->HasInput());
    EXPECT_FLOAT_EQ(touch->GetPosition(), 0.5f);
    EXPECT_FLOAT_EQ(touch->GetAcceleration(), 1.0f);
}

TEST_F(GameplayInputServiceTest, TheJoystickYawsByTheDragSinceItBegan) {
    const auto joystick = _service->JoystickUserInput();
    _world.Fingers({{0, {500.0f, 100.0f}}});
    EXPECT_TRUE(joystick->HasInput());
    EXPECT_FLOAT_EQ(joystick->GetYaw(), 0.0f);
    EXPECT_FLOAT_EQ(joystick->GetAcceleration(), 1.0f);

    // The drag is measured from x = 500: 165 pixels give 0.5, so 330 are full yaw, and x = 100
    // gives -400 / 330, about -1.21, held at -1.
    _world.Fingers({{0, {665.0f, 100.0f}}});  // half of MaxDragDelta x width to the right
    EXPECT_NEAR(joystick->GetYaw(), 0.5f, 1e-4f);
    _world.Fingers({{0, {100.0f, 100.0f}}});
    EXPECT_FLOAT_EQ(joystick->GetYaw(), -1.0f) << "clamped";

    _world.Fingers({});
    EXPECT_FALSE(joystick->HasInput());
    EXPECT_FLOAT_EQ(joystick->GetYaw(), 0.0f);
    EXPECT_FLOAT_EQ(joystick->GetAcceleration(), 0.0f);
}

TEST_F(GameplayInputServiceTest, TwoPointersGiveNoViewportPoint) {
    const auto joystick = _service->JoystickUserInput();
    const auto position = _service->PositionUserInput();
    _world.Fingers({{0, {900.0f, 100.0f}}});
    EXPECT_FLOAT_EQ(position->GetPosition(), 1.0f);
    EXPECT_FLOAT_EQ(position->GetAcceleration(), 1.0f);

    // The first finger has not moved, so whatever changes comes from the second pointer alone.
    _world.Fingers({{0, {900.0f, 100.0f}}, {1, {100.0f, 100.0f}}});
    EXPECT_FALSE(joystick->HasInput());
    EXPECT_FLOAT_EQ(joystick->GetAcceleration(), 0.0f);
    EXPECT_FLOAT_EQ(position->GetAcceleration(), 0.0f);
    EXPECT_FLOAT_EQ(position->GetPosition(), 1.0f) << "the drag-position input keeps its place";
    EXPECT_TRUE(position->HasInput());
}

TEST_F(GameplayInputServiceTest, ResetInputClearsEveryInputsHasInputOnly) {
    _world.Fingers({{0, {500.0f, 100.0f}}});
    _service->ResetInput();
    EXPECT_FALSE(_service->TouchPositionUserInput()->HasInput());
    EXPECT_FALSE(_service->PositionUserInput()->HasInput());
    EXPECT_FALSE(_service->JoystickUserInput()->HasInput());
    EXPECT_FLOAT_EQ(_service->TouchPositionUserInput()->GetPosition(), 0.5f);
}

}  // namespace
