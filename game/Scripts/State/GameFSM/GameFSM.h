#pragma once

#include <memory>

#include "engine/DI/Deps.h"
#include "foundation/ReactiveTypes/Runtime/Types/ReactiveProperty.h"
#include "game/Scripts/State/GameFSM/IGameFSM.h"
#include "game/Scripts/State/GameFSM/IGameStateFactory.h"

namespace KalvoraGames::Zelvane {

// The level's state machine; it starts in an empty state of its own. A switch awaits the
// current state's exit, publishes the key's state and awaits its enter. There is no guard:
// switching to the current state exits and re-enters it, and two switches started together
// interleave at their awaits. A failed exit leaves the old state current; a failed enter
// leaves the new one current.
class GameFSM final : public IGameFSM {
public:
    using Inject = Engine::DI::Deps<IGameStateFactory>;

    explicit GameFSM(std::shared_ptr<IGameStateFactory> gameStateFactory);

    ReactiveTypes::IReactivePropertyReadonly<std::shared_ptr<IGameState>>& CurrentState() override {
        return _currentState;
    }
    // A key that names no state throws GameException before anything is exited, so the
    // current state stays as it was.
    Engine::Task<std::shared_ptr<IGameState>> SwitchStateAsync(EGameStateKey key) override;

private:
    ReactiveTypes::ReactiveProperty<std::shared_ptr<IGameState>> _currentState;
    std::shared_ptr<IGameStateFactory> _gameStateFactory;
};

}  // namespace KalvoraGames::Zelvane
