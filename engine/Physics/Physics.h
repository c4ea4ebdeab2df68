#pragma once

#include <cstdint>
#include <limits>

#include "engine/Math/Vector3.h"
#include "engine/Physics/RaycastHit.h"
#include "engine/Scene/LayerMask.h"

namespace Engine {

struct ProjectSettings;

// The physics settings of the engine world and its queries. The settings belong to the world:
// a new EngineLoop (a world reset) brings back the defaults, gravity (0, -9.81, 0) and every
// layer pair colliding; the host applies the project's matrix after creating its loop.
class Physics {
public:
    Physics() = delete;

    static constexpr float kDefaultGravityY = -9.81f;

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);

    // The layer collision matrix, symmetric. Layers outside 0..31 throw ArgumentException.
    static void SetLayerCollision(int layerA, int layerB, bool collides);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // The layers that `layer` meets.
    static LayerMask GetLayerCollisionMask(int layer);
    // Replaces the matrix with the project's: only the listed pairs collide.
    static void LoadLayerMatrix(const ProjectSettings& settings);
    // Every pair collides again.
    static void ResetLayerMatrix();

    // The nearest collider that the ray from `origin` along `direction` meets within
    // `maxDistance`, among the layers of `layerMask` (triggers too, unless hitTriggers is false).
    // The world is queried as it stands: colliders enabled or moved since the last step are
    // brought up to date first. A zero direction or a negative distance hits nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        LayerMask layerMask = LayerMask::Everything(), bool hitTriggers = true);
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        LayerMask layerMask = LayerMask::Everything(), bool hitTriggers = true);
};

}  // namespace Engine
