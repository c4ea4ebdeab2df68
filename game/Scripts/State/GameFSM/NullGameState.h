#pragma once

#include "game/Scripts/State/GameFSM/IGameState.h"

namespace KalvoraGames::Zelvane {

// The empty state (key None): the machine's first state, and the one it is left in before a
// level scene is replaced. Entering and exiting complete at once.
class NullGameState final : public IGameState {
public:
    Engine::Task<> OnEnterAsync() override { return Engine::Task<>::CompletedTask(); }
    Engine::Task<> OnExitAsync() override { return Engine::Task<>::CompletedTask(); }
};

}  // namespace KalvoraGames::Zelvane
