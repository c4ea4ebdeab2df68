/*
 * Maps each collider to its owning collidable, so that a contact between two colliders becomes a
 * count on their owners. CreateCollidable fills the map and the set, RemoveCollidable takes
 * entries out, and TryRegisterCollision looks up both sides and lets each decide whether to count.
 * A fixed-update callback zeroes the counts of the collidables in the set, so a reader has to run
 * before that slot in the step.
 */
#include "game/Scripts/CollisionRegistry/CollisionRegistryService.h"

#include <fmt/format.h>

#include "engine/Core/Exception.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane::CollisionRegistry {

std::string ToString(ECollidableType type) {
    switch (type) {
        case ECollidableType::Obstacle:
            return "Obstacle";
        case ECollidableType::AirplaneObstalceController:
            return "AirplaneObstalceController";
    }
    // Reached for a value outside the enum: 7 gives "7".
    return std::to_string(static_cast<int>(type));
}

CollisionRegistryService::CollisionRegistryService(std::shared_ptr<IGameLoopService> gameLoopService)
    : _gameLoopService(std::move(gameLoopService)) {
    // The callback captures this, so it must be removed before the service is gone; the destructor
    // calls Dispose for that.
    _fixedUpdateHandler =
        _gameLoopService->AddFixedUpdate(IGameLoopService::EOrderName::ClearRgisteredCollisions,
                                         [this](float) { ClearRegisteredCollisions(); });
}

CollisionRegistryService::~CollisionRegistryService() {
    Dispose();
}

std::shared_ptr<ICollidable> CollisionRegistryService::CreateCollidable(
    ECollidableType type, const std::vector<const Engine::Collider*>& colliders) {
    const std::set<ECollidableType>* registerWith = nullptr;
    switch (type) {
        case ECollidableType::AirplaneObstalceController:
            registerWith = &_airplaneObstacleControllerRegisterCollisionsWith;
            break;
        case ECollidableType::Obstacle:
            registerWith = &_obstacleRegisterCollisionsWith;
            break;
    }
    // A value outside the enum matches no case and ends here, for example as "Unsupported 7".
    if (registerWith == nullptr) {
        throw GameException(fmt::format("Unsupported {0}", ToString(type)));
    }
    // Every collider is checked before any is mapped, so a refused registration leaves no
    // collider pointing to a collidable nobody holds.
    std::unordered_set<const Engine::Collider*> seen;
    for (const Engine::Collider* collider : colliders) {
        // The map catches a collider held by an earlier collidable; seen catches one listed twice
        // in this call.
        if (_allCollidablesByColliders.contains(collider) || !seen.insert(collider).second) {
            throw Engine::ArgumentException(
                fmt::format("A collider of this {0} collidable is already registered", ToString(type)));
        }
    }
    auto collidable = std::make_shared<Collidable>(colliders, type, *registerWith);
    for (const Engine::Collider* collider : colliders) {
        _allCollidablesByColliders.emplace(collider, collidable);
    }
    _collidables.insert(collidable);
    return collidable;
}

void CollisionRegistryService::RemoveCollidable(const std::shared_ptr<ICollidable>& collidable) {
    const auto typed = std::dynamic_pointer_cast<Collidable>(collidable);
    if (!typed) {
        return;
    }
    _collidables.erase(typed);
    for (const Engine::Collider* collider : typed->Colliders) {
        const auto found = _allCollidablesByColliders.find(collider);
        // The owner check matters on a repeated removal: the collider may by then belong to a
        // newer collidable, whose entry must stay.
        if (found != _allCollidablesByColliders.end() && found->second == typed) {
            _allCollidablesByColliders.erase(found);
        }
    }
    // The caller may still hold the object, and the clearing loop no longer reaches it.
    typed->ClearCount();
}

void CollisionRegistryService::TryRegisterCollision(const Engine::Collider* collider1,
                                                    const Engine::Collider* collider2) {
    const auto first = _allCollidablesByColliders.find(collider1);
    const auto second = _allCollidablesByColliders.find(collider2);
    if (first == _allCollidablesByColliders.end() || second == _allCollidablesByColliders.end()) {
        KalvoraGames::Base::Log::Error("collider is not registered");
        return;
    }
    // Each side applies its own filter: when a plane body touches an obstacle, the plane goes from
    // 0 to 1 and the obstacle stays at 0. A second call for the same pair adds another 1.
    first->second->CountContactWith(*second->second);
    second->second->CountContactWith(*first->second);
}

void CollisionRegistryService::ClearRegisteredCollisions() {
    for (const auto& collidable : _collidables) {
        collidable->ClearCount();
    }
}

void CollisionRegistryService::Dispose() {
    _collidables.clear();
    _allCollidablesByColliders.clear();
    if (_fixedUpdateHandler) {
        _gameLoopService->RemoveFixedUpdate(_fixedUpdateHandler);
        _fixedUpdateHandler = nullptr;
    }
}

}  // namespace KalvoraGames::Zelvane::CollisionRegistry
