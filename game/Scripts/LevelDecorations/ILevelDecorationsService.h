#pragma once

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Tasks/Task.h"

namespace KalvoraGames::Zelvane {

// The player's current plane on display in the lobby.
class ILevelDecorationsService {
public:
    virtual ~ILevelDecorationsService() = default;
    virtual Engine::Task<> SpawnPlayerAirplane(Engine::Vector3 position, Engine::Quaternion rotation) = 0;
    virtual void DespawnPlayerAirplane() = 0;
};

}  // namespace KalvoraGames::Zelvane
