/*
 * Declares the service that owns the three race inputs and drives them from the game loop. Callers
 * get the inputs through narrow interfaces, while the service keeps the concrete objects it must
 * update and connect. Its subscription lasts from construction to Dispose or destruction.
 */
#pragma once

#include <memory>

#include "engine/DI/Deps.h"
#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"
#include "game/Scripts/Input/AirplaneJoystickUserInput.h"
#include "game/Scripts/Input/AirplanePositionUserInput.h"
#include "game/Scripts/Input/AirplaneTouchPositionUserInput.h"
#include "game/Scripts/Input/GameplayInputConfig.h"
#include "game/Scripts/Input/IGameplayInputService.h"
#include "game/Scripts/Input/IViewportPointInput.h"

namespace KalvoraGames::Zelvane {

// Updates the three inputs once per frame (slot GameplayInputService): the joystick
// input, the drag-position input, then the touch-position input.
class GameplayInputService final : public IGameplayInputService, public virtual KalvoraGames::IDisposable {
public:
    using Inject = Engine::DI::Deps<IViewportPointInput, GameplayInputConfig, IGameLoopService>;

    GameplayInputService(std::shared_ptr<IViewportPointInput> viewportPointInput,
                         std::shared_ptr<const GameplayInputConfig> gameplayInputConfig,
                         std::shared_ptr<IGameLoopService> gameLoopService);
    ~GameplayInputService() override;

    // Returns shared ownership, so a caller's input object can outlive this service, but after
    // Dispose the service no longer updates it.
    std::shared_ptr<IAirplaneJoystickUserInput> JoystickUserInput() const override {
        return _joystickUserInput;
    }
    std::shared_ptr<IAirplanePositionUserInput> PositionUserInput() const override {
        return _positionUserInput;
    }
    std::shared_ptr<IAirplanePositionUserInput> TouchPositionUserInput() const override {
        return _touchPositionUserInput;
    }
    void SetDragComponent(DragComponent* dragComponent) override;
    void ResetInput() override;
    // Leaves the game loop; a second call does nothing.
    void Dispose() override;

private:
    void HandleOnUpdate(float deltaTime);

    // Shared ownership keeps the loop alive until the destructor has removed the handler from it.
    std::shared_ptr<IGameLoopService> _gameLoopService;
    // Becomes null once the subscription has been removed.
    IGameLoopService::Handler _updateHandler;
    // Held by concrete type because Update and SetDragComponent are not part of the interfaces
    // handed out.
    std::shared_ptr<AirplaneJoystickUserInput> _joystickUserInput;
    std::shared_ptr<AirplanePositionUserInput> _positionUserInput;
    std::shared_ptr<AirplaneTouchPositionUserInput> _touchPositionUserInput;
};

}  // namespace KalvoraGames::Zelvane
