#pragma once

#include "engine/Tasks/Task.h"

namespace KalvoraGames::Zelvane {

// A state of the level's state machine: a switch awaits the current state's exit, then the
// next state's enter. A failed enter or exit fails the switch.
class IGameState {
public:
    virtual ~IGameState() = default;
    virtual Engine::Task<> OnEnterAsync() = 0;
    virtual Engine::Task<> OnExitAsync() = 0;
};

}  // namespace KalvoraGames::Zelvane
