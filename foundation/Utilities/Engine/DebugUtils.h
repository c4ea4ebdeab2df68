#pragma once

#include "engine/Math/Color.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

namespace Engine {
class Transform;
}

namespace KalvoraGames::Zelvane {

class DebugUtils {
public:
    DebugUtils() = delete;

    // Editor markers of the race.
    class GizmosDrawers {
    public:
        GizmosDrawers() = delete;

        // A simple plane: fuselage capsule (radius 1, 5 units ahead and behind), wings
        // (10 x 0.1 x 3), tailplane (5 x 0.1 x 2) at the tail and fin (0.1 x 3 x 2) above it.
        static void DrawAirplane(const ::Engine::Vector3& position, const ::Engine::Vector3& forward,
                                 const ::Engine::Vector3& up, const ::Engine::Quaternion& rotation,
                                 const ::Engine::Color& color);
        // The same at a transform's world pose; nothing without a transform.
        static void DrawAirplane(const ::Engine::Transform* point, const ::Engine::Color& color);
    };
};

}  // namespace KalvoraGames::Zelvane
