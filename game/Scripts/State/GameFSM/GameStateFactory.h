#pragma once

#include <memory>

#include "engine/DI/Deps.h"
#include "game/Scripts/State/GameFSM/IFinishGameState.h"
#include "game/Scripts/State/GameFSM/IGameStateFactory.h"
#include "game/Scripts/State/GameFSM/IGameplayGameState.h"
#include "game/Scripts/State/GameFSM/ILobbyGameState.h"
#include "game/Scripts/State/GameFSM/IPreGameState.h"

namespace KalvoraGames::Zelvane {

// The level scope's state singletons by key; None gives a new empty state every time. A key
// that names no state gives null, with the assertion "target != null , key: <key>" logged.
class GameStateFactory final : public IGameStateFactory {
public:
    using Inject = Engine::DI::Deps<IPreGameState, ILobbyGameState, IGameplayGameState, IFinishGameState>;

    GameStateFactory(std::shared_ptr<IPreGameState> preGameState,
                     std::shared_ptr<ILobbyGameState> lobbyGameState,
                     std::shared_ptr<IGameplayGameState> gameplayGameState,
                     std::shared_ptr<IFinishGameState> finishGameState);

    // Already completed.
    Engine::Task<std::shared_ptr<IGameState>> CreateAsync(EGameStateKey key) override;

private:
    std::shared_ptr<IGameState> Create(EGameStateKey key) const;

    std::shared_ptr<IPreGameState> _preGameState;
    std::shared_ptr<ILobbyGameState> _lobbyGameState;
    std::shared_ptr<IGameplayGameState> _gameplayGameState;
    std::shared_ptr<IFinishGameState> _finishGameState;
};

}  // namespace KalvoraGames::Zelvane
