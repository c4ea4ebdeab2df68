#pragma once

#include <cstdint>
#include <memory>

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/CollisionRegistry/ICollidable.h"
#include "game/Scripts/CollisionRegistry/ICollisionRegistryService.h"
#include "game/Scripts/Obstacle/Physics/IObstaclePhysicsController.h"

namespace KalvoraGames::Zelvane {

// One obstacle of a race: its colliders registered with the collision registry as one
// collidable of type Obstacle (the collider set is taken once, at creation).
class ObstacleLogic final : public KalvoraGames::IDisposable {
public:
    enum class EState : std::int32_t { NotInited = 0, Inited = 1, Disposed = 2 };

    ObstacleLogic(std::shared_ptr<IObstaclePhysicsController> physicsController,
                  std::shared_ptr<CollisionRegistry::ICollisionRegistryService> collisionRegistryService);
    ~ObstacleLogic() override = default;

    const std::shared_ptr<IObstaclePhysicsController>& PhysicsController() const {
        return _physicsController;
    }
    const std::shared_ptr<CollisionRegistry::ICollidable>& Collidable() const { return _collidable; }
    EState State() const { return _state; }

    // Unregisters the collidable; once.
    void Dispose() override;

private:
    std::shared_ptr<IObstaclePhysicsController> _physicsController;
    std::shared_ptr<CollisionRegistry::ICollisionRegistryService> _collisionRegistryService;
    std::shared_ptr<CollisionRegistry::ICollidable> _collidable;
    EState _state = EState::NotInited;
};

}  // namespace KalvoraGames::Zelvane
