/*
 * Turns the drag area's pointer into yaw and full acceleration on each Update. The first point
 * after a gap becomes the origin and later points steer by their distance from it; losing the
 * point zeroes both outputs and makes the next point a new origin. A missing or disabled drag area
 * leaves the last values standing.
 */
#include "game/Scripts/Input/AirplaneJoystickUserInput.h"

#include <cmath>
#include <utility>

#include "engine/Math/Mathf.h"
#include "game/Scripts/Input/DragComponent.h"

namespace KalvoraGames::Zelvane {

AirplaneJoystickUserInput::AirplaneJoystickUserInput(
    std::shared_ptr<IViewportPointInput> viewportPointInput,
    std::shared_ptr<const GameplayInputConfig> gameplayInputConfig)
    : _viewportPointInput(std::move(viewportPointInput)),
      _gameplayInputConfig(std::move(gameplayInputConfig)) {}

void AirplaneJoystickUserInput::SetDragComponent(DragComponent* dragComponent) {
    _dragComponent = Engine::Ref<DragComponent>(dragComponent);
}

void AirplaneJoystickUserInput::Update(float deltaTime) {
    static_cast<void>(deltaTime);
    const auto* drag = _dragComponent.Get();
    if (drag == nullptr || drag->State() == DragComponent::EState::Disabled) {
        return;
    }
    const auto point = _viewportPointInput->GetViewportPoint(drag);
    if (!point.has_value()) {
        _hasInput = false;
        _yaw = 0.0f;
        _acceleration = 0.0f;
        return;
    }
    // ResetInput clears the flag too, so a reset in mid-drag takes a new origin here. With origin
    // -0.5, point -0.6 and MaxDragDelta 0.2, the yaw is 0.5.
    if (!_hasInput) {
        _hasInput = true;
        _initialYaw = point->x;
    }
    // The viewport point is negated, so a drag to the right gives a positive yaw.
    const float yaw = (_initialYaw - point->x) / _gameplayInputConfig->MaxDragDelta;
    // A MaxDragDelta of 0 with no drag yet would be 0 / 0.
    _yaw = std::isnan(yaw) ? 0.0f : Engine::Mathf::Clamp(yaw, -1.0f, 1.0f);
    _acceleration = 1.0f;
}

}  // namespace KalvoraGames::Zelvane
