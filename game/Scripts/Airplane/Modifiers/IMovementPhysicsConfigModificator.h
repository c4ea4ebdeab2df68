#pragma once

#include "engine/Math/Vector3.h"

namespace KalvoraGames::Zelvane {

class Modifier;

// Turns a plane's physics-row values and its multipliers into the effective values the
// movement physics uses. Every value is read anew at each use.
class IMovementPhysicsConfigModificator {
public:
    virtual ~IMovementPhysicsConfigModificator() = default;
    // Effective maximum sideways speed (units per second).
    virtual float GetMaxHorizontalSpeedConfig() = 0;
    // Effective sideways force scale.
    virtual float GetHorizontalAccelerationForce() = 0;
    // Told each time the movement body's velocity is set.
    virtual void RegisterLayoutVelocity(const Engine::Vector3& rigidbodyVelocity) = 0;
    virtual float GetBaseSpeed(const Modifier& modifier) = 0;
    virtual float GetMaxSpeed(const Modifier& modifier) = 0;
    virtual float GetAccelerationForce(const Modifier& modifier) = 0;
    virtual float GetDecelerationForce(const Modifier& modifier) = 0;
};

}  // namespace KalvoraGames::Zelvane
