#pragma once

#include <memory>

#include "engine/Core/Ref.h"
#include "game/Scripts/Input/GameplayInputConfig.h"
#include "game/Scripts/Input/IAirplanePositionUserInput.h"
#include "game/Scripts/Input/IViewportPointInput.h"

namespace KalvoraGames::Zelvane {

class DragComponent;

// Position input from the drag area's single tracked pointer (no pilot of the race reads
// it): the pointer's horizontal place chooses the place across the track.
class AirplanePositionUserInput final : public IAirplanePositionUserInput {
public:
    AirplanePositionUserInput(std::shared_ptr<IViewportPointInput> viewportPointInput,
                              std::shared_ptr<const GameplayInputConfig> gameplayInputConfig);

    float GetPosition() override { return _position; }
    float GetAcceleration() override { return _acceleration; }
    bool HasInput() const override { return _hasInput; }
    void ResetInput() override { _hasInput = false; }
    void SetDragComponent(DragComponent* dragComponent);
    void Update(float deltaTime);

private:
    std::shared_ptr<IViewportPointInput> _viewportPointInput;
    std::shared_ptr<const GameplayInputConfig> _gameplayInputConfig;
    float _position = 0.0f;
    float _acceleration = 0.0f;
    Engine::Ref<DragComponent> _dragComponent;
    bool _hasInput = false;
};

}  // namespace KalvoraGames::Zelvane
