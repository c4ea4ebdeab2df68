#pragma once

#include <memory>

#include "engine/Tasks/Task.h"
#include "game/Scripts/State/GameFSM/EGameStateKey.h"
#include "game/Scripts/State/GameFSM/IGameState.h"

namespace KalvoraGames::Zelvane {

// The state object of a key; null for a key that names no state.
class IGameStateFactory {
public:
    virtual ~IGameStateFactory() = default;
    virtual Engine::Task<std::shared_ptr<IGameState>> CreateAsync(EGameStateKey key) = 0;
};

}  // namespace KalvoraGames::Zelvane
