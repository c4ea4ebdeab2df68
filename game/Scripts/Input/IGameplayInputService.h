#pragma once

#include <memory>

#include "game/Scripts/Input/IAirplaneJoystickUserInput.h"
#include "game/Scripts/Input/IAirplanePositionUserInput.h"

namespace KalvoraGames::Zelvane {

class DragComponent;

// The engine's touch and pointer input as the values the user pilots read.
class IGameplayInputService {
public:
    virtual ~IGameplayInputService() = default;
    virtual std::shared_ptr<IAirplaneJoystickUserInput> JoystickUserInput() const = 0;
    virtual std::shared_ptr<IAirplanePositionUserInput> PositionUserInput() const = 0;
    // The race's input.
    virtual std::shared_ptr<IAirplanePositionUserInput> TouchPositionUserInput() const = 0;
    // The race screen's drag area, for all three inputs.
    virtual void SetDragComponent(DragComponent* dragComponent) = 0;
    // Clears HasInput of all three inputs.
    virtual void ResetInput() = 0;
};

}  // namespace KalvoraGames::Zelvane
