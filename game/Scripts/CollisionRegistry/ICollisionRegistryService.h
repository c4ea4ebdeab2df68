#pragma once

#include <memory>
#include <vector>

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/CollisionRegistry/ECollidableType.h"
#include "game/Scripts/CollisionRegistry/ICollidable.h"

namespace Engine {
class Collider;
}

namespace KalvoraGames::Zelvane::CollisionRegistry {

// Turns the physics engine's collider contacts into counts per race object. Each fixed
// step the planes report their contacts, the airplane service raises a crash for every
// plane with a count, and the registry then clears all counts.
class ICollisionRegistryService : public virtual KalvoraGames::IDisposable {
public:
    // Registers the colliders as one collidable. Raises GameException "Unsupported <type>"
    // for a type it does not know, and Engine::ArgumentException for a collider that is
    // already registered (nothing is registered then).
    virtual std::shared_ptr<ICollidable> CreateCollidable(
        ECollidableType type, const std::vector<const Engine::Collider*>& colliders) = 0;
    // Unregisters it and zeroes its count; removing twice is harmless.
    virtual void RemoveCollidable(const std::shared_ptr<ICollidable>& collidable) = 0;
    // Records one contact between two registered colliders; logs "collider is not
    // registered" and counts nothing when either is unknown.
    virtual void TryRegisterCollision(const Engine::Collider* collider1,
                                      const Engine::Collider* collider2) = 0;
};

}  // namespace KalvoraGames::Zelvane::CollisionRegistry
