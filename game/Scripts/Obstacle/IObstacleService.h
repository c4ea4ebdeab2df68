#pragma once

#include <memory>

#include "engine/Tasks/Task.h"
#include "game/Scripts/Config/ObstaclePhysicsConfig.h"
#include "game/Scripts/Config/ObstacleViewConfig.h"
#include "game/Scripts/Obstacle/ObstacleConfigId.h"
#include "game/Scripts/Obstacle/ObstacleLogic.h"
#include "game/Scripts/TransformReference/ITransformReference.h"

namespace KalvoraGames::Zelvane {

class ObstaclePhysicsLayout;
class ObstacleViewLayout;

// Creates and disposes the race's obstacles: colliders, drawn-pose interpolation and view.
class IObstacleService {
public:
    virtual ~IObstacleService() = default;
    // Caches the id's physics and view templates in the pool; fails for an id without a
    // physics row or a view row.
    virtual Engine::Task<> CacheTemplatesAsync(ObstacleConfigId id) = 0;
    // An obstacle over pooled layouts of the two rows (templates cached first).
    virtual std::shared_ptr<ObstacleLogic> CreateLogicAsync(
        const ConfigTables::ObstaclePhysicsConfig& physicsConfig,
        const ConfigTables::ObstacleViewConfig& viewConfig,
        std::shared_ptr<const ITransformReference> transformReference) = 0;
    // An obstacle over layouts placed in the level.
    virtual std::shared_ptr<ObstacleLogic> CreateLogicByView(
        std::shared_ptr<const ITransformReference> transformReference, ObstacleViewLayout& viewLayout,
        ObstaclePhysicsLayout& physicsLayout) = 0;
    // A logic already disposed is ignored.
    virtual void DisposeLogic(const std::shared_ptr<ObstacleLogic>& logic) = 0;
};

}  // namespace KalvoraGames::Zelvane
