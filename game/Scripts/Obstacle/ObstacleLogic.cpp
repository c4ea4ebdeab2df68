/*
 * Ties an obstacle's colliders to the collision registry: the constructor registers them and
 * Dispose takes them out. The destructor does not, so the owner must call Dispose.
 */
#include "game/Scripts/Obstacle/ObstacleLogic.h"

namespace KalvoraGames::Zelvane {

ObstacleLogic::ObstacleLogic(
    std::shared_ptr<IObstaclePhysicsController> physicsController,
    std::shared_ptr<CollisionRegistry::ICollisionRegistryService> collisionRegistryService)
    : _physicsController(std::move(physicsController)),
      _collisionRegistryService(std::move(collisionRegistryService)) {
    _collidable = _collisionRegistryService->CreateCollidable(CollisionRegistry::ECollidableType::Obstacle,
                                                              _physicsController->Colliders());
    _state = EState::Inited;
}

void ObstacleLogic::Dispose() {
    if (_state == EState::Disposed) {
        return;
    }
    // Set before the registry is called, so a nested Dispose returns at once.
    _state = EState::Disposed;
    _collisionRegistryService->RemoveCollidable(_collidable);
}

}  // namespace KalvoraGames::Zelvane
