/*
 * Feeds one game loop update and one drag area to three input objects and resets them together.
 * The constructor subscribes to the loop and creates the inputs, SetDragComponent passes on the
 * pointer source, and Dispose ends the subscription.
 */
#include "game/Scripts/Input/GameplayInputService.h"

#include <utility>

namespace KalvoraGames::Zelvane {

GameplayInputService::GameplayInputService(std::shared_ptr<IViewportPointInput> viewportPointInput,
                                           std::shared_ptr<const GameplayInputConfig> gameplayInputConfig,
                                           std::shared_ptr<IGameLoopService> gameLoopService)
    : _gameLoopService(std::move(gameLoopService)) {
    // The handler captures this, so it has to be removed before the object goes; the destructor
    // does that through Dispose.
    _updateHandler = _gameLoopService->AddUpdate(IGameLoopService::EOrderName::GameplayInputService,
                                                 [this](float deltaTime) { HandleOnUpdate(deltaTime); });
    _joystickUserInput = std::make_shared<AirplaneJoystickUserInput>(viewportPointInput, gameplayInputConfig);
    _positionUserInput = std::make_shared<AirplanePositionUserInput>(viewportPointInput, gameplayInputConfig);
    // Takes only the config: unlike the other two, this input is given no viewport point source.
    _touchPositionUserInput = std::make_shared<AirplaneTouchPositionUserInput>(gameplayInputConfig);
}

GameplayInputService::~GameplayInputService() {
    Dispose();
}

void GameplayInputService::HandleOnUpdate(float deltaTime) {
    _joystickUserInput->Update(deltaTime);
    _positionUserInput->Update(deltaTime);
    _touchPositionUserInput->TouchRoutine();
}

void GameplayInputService::SetDragComponent(DragComponent* dragComponent) {
    _joystickUserInput->SetDragComponent(dragComponent);
    _positionUserInput->SetDragComponent(dragComponent);
    _touchPositionUserInput->SetDragComponent(dragComponent);
}

void GameplayInputService::ResetInput() {
    _joystickUserInput->ResetInput();
    _positionUserInput->ResetInput();
    _touchPositionUserInput->ResetInput();
}

void GameplayInputService::Dispose() {
    // The null handler marks an ended subscription, so an explicit Dispose followed by the
    // destructor removes it once.
    if (_updateHandler != nullptr) {
        _gameLoopService->RemoveUpdate(_updateHandler);
        _updateHandler = nullptr;
    }
}

}  // namespace KalvoraGames::Zelvane
