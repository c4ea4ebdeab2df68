#pragma once

#include "engine/Tasks/Task.h"

namespace KalvoraGames::Zelvane {

// The race flow of a level scene.
class IGameMainFeature {
public:
    virtual ~IGameMainFeature() = default;
    // The level scene's first switches: the pre-game state, then the lobby.
    virtual Engine::Task<> StartGame() = 0;
};

}  // namespace KalvoraGames::Zelvane
