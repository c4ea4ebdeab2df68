#pragma once

#include <string>

namespace KalvoraGames::Zelvane::CollisionRegistry {

enum class ECollidableType {
    Obstacle = 0,
    // A plane's obstacle-collision body.
    AirplaneObstalceController = 1,
};

// The value's name, or its number when it has none.
std::string ToString(ECollidableType type);

}  // namespace KalvoraGames::Zelvane::CollisionRegistry
