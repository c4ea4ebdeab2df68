#pragma once

#include <memory>

#include "engine/Core/Ref.h"
#include "game/Scripts/Input/GameplayInputConfig.h"
#include "game/Scripts/Input/IAirplaneJoystickUserInput.h"
#include "game/Scripts/Input/IViewportPointInput.h"

namespace KalvoraGames::Zelvane {

class DragComponent;

// Joystick-style input from the drag area's single tracked pointer (no pilot of the race
// reads it): yaw from the horizontal drag since the drag began, full at MaxDragDelta of
// the screen width.
class AirplaneJoystickUserInput final : public IAirplaneJoystickUserInput {
public:
    AirplaneJoystickUserInput(std::shared_ptr<IViewportPointInput> viewportPointInput,
                              std::shared_ptr<const GameplayInputConfig> gameplayInputConfig);

    float GetYaw() override { return _yaw; }
    float GetAcceleration() override { return _acceleration; }
    bool HasInput() const override { return _hasInput; }
    void ResetInput() override { _hasInput = false; }
    void SetDragComponent(DragComponent* dragComponent);
    void Update(float deltaTime);

private:
    std::shared_ptr<IViewportPointInput> _viewportPointInput;
    std::shared_ptr<const GameplayInputConfig> _gameplayInputConfig;
    float _yaw = 0.0f;
    float _acceleration = 0.0f;
    // Viewport x where the current drag began.
    float _initialYaw = 0.0f;
    Engine::Ref<DragComponent> _dragComponent;
    bool _hasInput = false;
};

}  // namespace KalvoraGames::Zelvane
