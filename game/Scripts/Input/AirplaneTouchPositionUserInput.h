#pragma once

#include <memory>

#include "engine/Core/Ref.h"
#include "engine/Math/Vector2.h"
#include "game/Scripts/Input/GameplayInputConfig.h"
#include "game/Scripts/Input/IAirplanePositionUserInput.h"

namespace KalvoraGames::Zelvane {

class DragComponent;

// The race's input: while the first touch is on the active drag area the plane
// accelerates and the touch's horizontal place on the screen chooses where across the
// track it should be. Lifting the finger drops the acceleration and keeps the place; a
// touch outside the drag area changes nothing.
class AirplaneTouchPositionUserInput final : public IAirplanePositionUserInput {
public:
    explicit AirplaneTouchPositionUserInput(std::shared_ptr<const GameplayInputConfig> gameplayInputConfig);

    float GetPosition() override { return _position; }
    float GetAcceleration() override { return _acceleration; }
    bool HasInput() const override { return _hasInput; }
    void ResetInput() override { _hasInput = false; }
    void SetDragComponent(DragComponent* dragComponent);

    // Runs TouchRoutine.
    void Update(float deltaTime);
    // Reads the engine's first touch.
    void TouchRoutine();
    // Reads the mouse (left button as the finger); nothing calls it in the race.
    void MouseRoutine();

private:
    void Movement(bool accelerate, const Engine::Vector2& screenPosition);

    std::shared_ptr<const GameplayInputConfig> _gameplayInputConfig;
    float _position = 0.0f;
    float _acceleration = 0.0f;
    Engine::Ref<DragComponent> _dragComponent;
    bool _hasInput = false;
};

}  // namespace KalvoraGames::Zelvane
