/*
 * Maps the tracked pointer's place on the screen straight to a place across the track, with no
 * drag origin. Each Update that finds a point overwrites the position and sets full acceleration.
 */
#include "game/Scripts/Input/AirplanePositionUserInput.h"

#include <utility>

#include "game/Scripts/Input/DragComponent.h"

namespace KalvoraGames::Zelvane {

AirplanePositionUserInput::AirplanePositionUserInput(
    std::shared_ptr<IViewportPointInput> viewportPointInput,
    std::shared_ptr<const GameplayInputConfig> gameplayInputConfig)
    : _viewportPointInput(std::move(viewportPointInput)),
      _gameplayInputConfig(std::move(gameplayInputConfig)) {}

void AirplanePositionUserInput::SetDragComponent(DragComponent* dragComponent) {
    _dragComponent = Engine::Ref<DragComponent>(dragComponent);
}

void AirplanePositionUserInput::Update(float deltaTime) {
    static_cast<void>(deltaTime);
    const auto* drag = _dragComponent.Get();
    // A missing or disabled area freezes the outputs, acceleration included.
    if (drag == nullptr || drag->State() == DragComponent::EState::Disabled) {
        return;
    }
    const auto point = _viewportPointInput->GetViewportPoint(drag);
    if (!point.has_value()) {
        // Only the acceleration drops: the position and the input flag stay, so the last chosen
        // place holds until a new point arrives.
        _acceleration = 0.0f;
        return;
    }
    _hasInput = true;
    // The viewport point is negated; undo it.
    _position = _gameplayInputConfig->ScreenFractionToPosition(-point->x);
    _acceleration = 1.0f;
}

}  // namespace KalvoraGames::Zelvane
