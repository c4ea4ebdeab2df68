#pragma once

namespace KalvoraGames::Zelvane::CollisionRegistry {

// Colliders registered together as one object of the race.
class ICollidable {
public:
    virtual ~ICollidable() = default;
    // Contacts counted since the registry last cleared its counts (once per fixed step).
    virtual int RegisteredCollisionsCount() const = 0;
};

}  // namespace KalvoraGames::Zelvane::CollisionRegistry
