#pragma once

#include <vector>

#include "game/Scripts/Config/ObstaclePhysicsConfig.h"
#include "game/Scripts/Config/ObstacleViewConfig.h"
#include "game/Scripts/Obstacle/ObstacleConfigId.h"

namespace KalvoraGames::Zelvane {

// Obstacle ids to configuration rows. Stateless; a missing row is nullptr.
class ObstacleConfigs {
public:
    // The first ObstacleViewConfig row named as the id.
    static const ConfigTables::ObstacleViewConfig* GetObstacleView(const ObstacleConfigId& id);
    // The first ObstaclePhysicsConfig row named as the id.
    static const ConfigTables::ObstaclePhysicsConfig* GetObstaclePhysics(const ObstacleConfigId& id);
    // One id per ObstacleViewConfig row, in table order (an authoring aid).
    static std::vector<ObstacleConfigId> GetViewIds();
};

}  // namespace KalvoraGames::Zelvane
