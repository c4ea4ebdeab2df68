#pragma once

#include <optional>

#include "engine/Math/Vector3.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigId.h"
#include "game/Scripts/Airplane/Ids/PlayerUniqueId.h"

namespace KalvoraGames::Zelvane {

// The restorable state of one plane.
struct AirplaneLogicSaveData {
    KalvoraGames::Zelvane::AirplaneConfigId AirplaneConfigId;
    PlayerUniqueId PlayerId;
    // Movement-space position.
    Engine::Vector3 MovementPosition;
    // Movement-space velocity; absent: the plane starts at its calculated base speed.
    std::optional<Engine::Vector3> MovementVelocity;

    AirplaneLogicSaveData() = default;
    AirplaneLogicSaveData(KalvoraGames::Zelvane::AirplaneConfigId airplaneConfigId, PlayerUniqueId playerId,
                          Engine::Vector3 movementPosition, std::optional<Engine::Vector3> movementVelocity)
        : AirplaneConfigId(std::move(airplaneConfigId)),
          PlayerId(playerId),
          MovementPosition(movementPosition),
          MovementVelocity(movementVelocity) {}
};

}  // namespace KalvoraGames::Zelvane
