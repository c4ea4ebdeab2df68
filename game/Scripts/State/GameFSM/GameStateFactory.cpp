/*
 * Turns a key into a state object through a plain switch and hands it out in a finished task, so a
 * caller that awaits it waits for nothing. Null is passed on rather than thrown; GameFSM turns it
 * into an exception before it exits the current state.
 */
#include "game/Scripts/State/GameFSM/GameStateFactory.h"

#include <fmt/format.h>

#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/State/GameFSM/NullGameState.h"

namespace KalvoraGames::Zelvane {

GameStateFactory::GameStateFactory(std::shared_ptr<IPreGameState> preGameState,
                                   std::shared_ptr<ILobbyGameState> lobbyGameState,
                                   std::shared_ptr<IGameplayGameState> gameplayGameState,
                                   std::shared_ptr<IFinishGameState> finishGameState)
    : _preGameState(std::move(preGameState)),
      _lobbyGameState(std::move(lobbyGameState)),
      _gameplayGameState(std::move(gameplayGameState)),
      _finishGameState(std::move(finishGameState)) {}

Engine::Task<std::shared_ptr<IGameState>> GameStateFactory::CreateAsync(EGameStateKey key) {
    auto target = Create(key);
    // Must stand before the move in the return, which empties target. The message is formatted on
    // every call, also when the check passes.
    Base::Log::Assert(target != nullptr, fmt::format("target != null , key: {0}", ToString(key)));
    return Engine::Task<std::shared_ptr<IGameState>>::FromResult(std::move(target));
}

std::shared_ptr<IGameState> GameStateFactory::Create(EGameStateKey key) const {
    switch (key) {
        case EGameStateKey::None:
            return std::make_shared<NullGameState>();
        case EGameStateKey::Lobby:
            return _lobbyGameState;
        case EGameStateKey::PreGame:
            return _preGameState;
        case EGameStateKey::Game:
            return _gameplayGameState;
        case EGameStateKey::PostGame:
            return _finishGameState;
    }
    // Reached by a value that matches none of the cases. Without a default label, compilers that
    // check enum switches can report an enumerator left out.
    return nullptr;
}

}  // namespace KalvoraGames::Zelvane
