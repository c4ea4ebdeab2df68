/*
 * Reads touches from the engine itself, not the pointers the drag area tracks; the area serves
 * only as an on/off switch and a hit rectangle. The touch and mouse routines both feed Movement,
 * which applies that gate and writes the outputs.
 */
#include "game/Scripts/Input/AirplaneTouchPositionUserInput.h"

#include <utility>

#include "engine/Input/Input.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"
#include "game/Scripts/Input/DragComponent.h"

namespace KalvoraGames::Zelvane {

AirplaneTouchPositionUserInput::AirplaneTouchPositionUserInput(
    std::shared_ptr<const GameplayInputConfig> gameplayInputConfig)
    : _gameplayInputConfig(std::move(gameplayInputConfig)) {}

void AirplaneTouchPositionUserInput::SetDragComponent(DragComponent* dragComponent) {
    _dragComponent = Engine::Ref<DragComponent>(dragComponent);
}

void AirplaneTouchPositionUserInput::Update(float deltaTime) {
    static_cast<void>(deltaTime);
    TouchRoutine();
}

void AirplaneTouchPositionUserInput::TouchRoutine() {
    // Handled before Movement, so lifting the finger stops the acceleration even when the drag
    // area is missing or disabled.
    if (Engine::Input::touchCount() == 0) {
        _acceleration = 0.0f;
        return;
    }
    Movement(true, Engine::Input::GetTouch(0).position);
}

void AirplaneTouchPositionUserInput::MouseRoutine() {
    Movement(Engine::Input::GetMouseButton(0), Engine::Input::mousePosition());
}

void AirplaneTouchPositionUserInput::Movement(bool accelerate, const Engine::Vector2& screenPosition) {
    const auto* drag = _dragComponent.Get();
    // Returning here keeps the acceleration too: a finger that slides off the area while held goes
    // on accelerating.
    if (drag == nullptr || drag->State() == DragComponent::EState::Disabled ||
        drag->RectTransform() == nullptr || !drag->RectTransform()->WorldRect().Contains(screenPosition)) {
        return;
    }
    if (!accelerate) {
        _acceleration = 0.0f;
        return;
    }
    _hasInput = true;
    _acceleration = 1.0f;
    // For example, x 270 on a screen 1080 wide passes 0.25.
    _position = _gameplayInputConfig->ScreenFractionToPosition(screenPosition.x /
                                                               static_cast<float>(Engine::Screen::width()));
}

}  // namespace KalvoraGames::Zelvane
