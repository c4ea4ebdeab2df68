#pragma once

#include "game/Scripts/State/GameFSM/IPreGameState.h"

namespace KalvoraGames::Zelvane {

// Does nothing: entering and exiting complete at once.
class PreGameState final : public IPreGameState {
public:
    Engine::Task<> OnEnterAsync() override { return Engine::Task<>::CompletedTask(); }
    Engine::Task<> OnExitAsync() override { return Engine::Task<>::CompletedTask(); }
};

}  // namespace KalvoraGames::Zelvane
