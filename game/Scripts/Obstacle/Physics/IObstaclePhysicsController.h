#pragma once

#include <vector>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"

namespace Engine {
class Collider;
}

namespace KalvoraGames::Zelvane {

// The collider side of one obstacle.
class IObstaclePhysicsController : public virtual KalvoraGames::IDisposable {
public:
    // The colliders taken when the controller was made.
    virtual const std::vector<const Engine::Collider*>& Colliders() const = 0;
    // The obstacle's current pose (its transform reference).
    virtual Engine::Vector3 Position() const = 0;
    virtual Engine::Quaternion Rotation() const = 0;
    // Puts the colliders where the obstacle's pose says it is; called every fixed step
    // before the physics step, so planes crash into the pose the animations wrote.
    virtual void FollowTransformReference() = 0;
};

}  // namespace KalvoraGames::Zelvane
