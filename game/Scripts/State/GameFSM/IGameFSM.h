#pragma once

#include <memory>

#include "engine/Tasks/Task.h"
#include "foundation/ReactiveTypes/Runtime/Types/IReactivePropertyReadonly.h"
#include "game/Scripts/State/GameFSM/EGameStateKey.h"
#include "game/Scripts/State/GameFSM/IGameState.h"

namespace KalvoraGames::Zelvane {

// The level's state machine.
class IGameFSM {
public:
    virtual ~IGameFSM() = default;
    // Notifies only when a switch publishes a different state object.
    virtual ReactiveTypes::IReactivePropertyReadonly<std::shared_ptr<IGameState>>& CurrentState() = 0;
    // Exits the current state, publishes the key's state and enters it; yields that state.
    virtual Engine::Task<std::shared_ptr<IGameState>> SwitchStateAsync(EGameStateKey key) = 0;
};

}  // namespace KalvoraGames::Zelvane
