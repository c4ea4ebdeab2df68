#include "game/Scripts/State/GameFSM/GameFSM.h"

#include "game/Scripts/GameException.h"
#include "game/Scripts/State/GameFSM/NullGameState.h"

namespace KalvoraGames::Zelvane {

GameFSM::GameFSM(std::shared_ptr<IGameStateFactory> gameStateFactory)
    : _currentState(std::make_shared<NullGameState>(), ReactiveTypes::TypeDispatchEventMode::ValueChange),
      _gameStateFactory(std::move(gameStateFactory)) {}

// The factory is asked before the exit (it only hands out objects), so an unknown key
// leaves the machine in its current state instead of in an exited one.
Engine::Task<std::shared_ptr<IGameState>> GameFSM::SwitchStateAsync(EGameStateKey key) {
    auto create = _gameStateFactory->CreateAsync(key);
    auto next = co_await create;
    if (next == nullptr) {
        throw GameException("There is no game state for key '" + ToString(key) + "'");
    }
    auto current = _currentState.Value();
    auto exit = current->OnExitAsync();
    co_await exit;
    _currentState.SetValue(next);
    auto enter = next->OnEnterAsync();
    co_await enter;
    co_return next;
}

}  // namespace KalvoraGames::Zelvane
