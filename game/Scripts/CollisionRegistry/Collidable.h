/*
 * Ties one race object's colliders to a count of the contacts its type listens for; the registry
 * service raises the count and resets it, while other code reads it through ICollidable.
 */
#pragma once

#include <set>
#include <vector>

#include "game/Scripts/CollisionRegistry/ECollidableType.h"
#include "game/Scripts/CollisionRegistry/ICollidable.h"

namespace Engine {
class Collider;
}

namespace KalvoraGames::Zelvane::CollisionRegistry {

class Collidable final : public ICollidable {
public:
    Collidable(std::vector<const Engine::Collider*> colliders, ECollidableType type,
               std::set<ECollidableType> registerCollisionsWith)
        : Colliders(std::move(colliders)),
          Type(type),
          _registerCollisionsWith(std::move(registerCollisionsWith)) {}

    int RegisteredCollisionsCount() const override { return _registeredCollisionsCount; }

    // Counts a contact with other when other is another collidable of a type this one counts.
    void CountContactWith(const Collidable& other) {
        // Only this side is tested, so one contact can count here and not on other. Skipping self
        // keeps two colliders of the same object from counting against each other.
        if (&other != this && _registerCollisionsWith.contains(other.Type)) {
            ++_registeredCollisionsCount;
        }
    }
    void ClearCount() { _registeredCollisionsCount = 0; }

    // Fixed for life, so removal walks the same colliders that were mapped at registration.
    const std::vector<const Engine::Collider*> Colliders;
    const ECollidableType Type;

private:
    const std::set<ECollidableType> _registerCollisionsWith;
    int _registeredCollisionsCount = 0;
};

}  // namespace KalvoraGames::Zelvane::CollisionRegistry
