#pragma once

#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/DI/Deps.h"
#include "game/Scripts/CollisionRegistry/Collidable.h"
#include "game/Scripts/CollisionRegistry/ICollisionRegistryService.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"

namespace KalvoraGames::Zelvane::CollisionRegistry {

// A plane's body counts contacts with obstacles; an obstacle counts nothing. Counts are
// cleared in the fixed step's ClearRgisteredCollisions slot, so a count always means "touched
// something during the last step".
class CollisionRegistryService final : public ICollisionRegistryService {
public:
    using Inject = Engine::DI::Deps<IGameLoopService>;

    explicit CollisionRegistryService(std::shared_ptr<IGameLoopService> gameLoopService);
    ~CollisionRegistryService() override;

    std::shared_ptr<ICollidable> CreateCollidable(
        ECollidableType type, const std::vector<const Engine::Collider*>& colliders) override;
    void RemoveCollidable(const std::shared_ptr<ICollidable>& collidable) override;
    void TryRegisterCollision(const Engine::Collider* collider1, const Engine::Collider* collider2) override;
    // Forgets every collidable and leaves the game loop; a second call does nothing.
    void Dispose() override;

    std::size_t CollidableCount() const { return _collidables.size(); }

private:
    void ClearRegisteredCollisions();

    std::unordered_map<const Engine::Collider*, std::shared_ptr<Collidable>> _allCollidablesByColliders;
    std::unordered_set<std::shared_ptr<Collidable>> _collidables;
    IGameLoopService::Handler _fixedUpdateHandler;
    std::shared_ptr<IGameLoopService> _gameLoopService;
    const std::set<ECollidableType> _airplaneObstacleControllerRegisterCollisionsWith{
        ECollidableType::Obstacle};
    const std::set<ECollidableType> _obstacleRegisterCollisionsWith{};
};

}  // namespace KalvoraGames::Zelvane::CollisionRegistry
