#pragma once

#include <memory>

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Config/ObstaclePhysicsConfig.h"
#include "game/Scripts/Obstacle/Physics/IObstaclePhysicsController.h"
#include "game/Scripts/TransformReference/ITransformReference.h"

namespace KalvoraGames::Zelvane {

class ObstaclePhysicsLayout;

// Creates and disposes the collider side of obstacles.
class IObstaclePhysicsService : public virtual KalvoraGames::IDisposable {
public:
    // Over a layout taken from the pool by the row's asset key.
    virtual std::shared_ptr<IObstaclePhysicsController> CreateController(
        const ConfigTables::ObstaclePhysicsConfig& config,
        std::shared_ptr<const ITransformReference> transformReference) = 0;
    // Over a layout placed in the level.
    virtual std::shared_ptr<IObstaclePhysicsController> CreateController(
        ObstaclePhysicsLayout& layout, std::shared_ptr<const ITransformReference> transformReference) = 0;
    virtual void DisposeController(const std::shared_ptr<IObstaclePhysicsController>& controller) = 0;
};

}  // namespace KalvoraGames::Zelvane
