#pragma once

#include <memory>
#include <optional>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

namespace KalvoraGames::Zelvane {

class IAirplanePilot;
class MovementPhysicsController;
class ObstaclesPhysicsController;

// A plane's physics pair: the movement body in straight movement space and the obstacle
// body on the track's spline.
class IAirplanePhysicsController {
public:
    virtual ~IAirplanePhysicsController() = default;
    virtual std::shared_ptr<IAirplanePilot> AirplanePilot() const = 0;
    // The obstacle body's rigid-body pose (world).
    virtual Engine::Vector3 Position() const = 0;
    virtual Engine::Quaternion Rotation() const = 0;
    // The movement body's z.
    virtual float TraveledDistance() const = 0;
    // The movement body's x.
    virtual float Strafe() const = 0;
    // Null once the pair is disposed.
    virtual std::shared_ptr<KalvoraGames::Zelvane::MovementPhysicsController> MovementController() const = 0;
    virtual std::shared_ptr<KalvoraGames::Zelvane::ObstaclesPhysicsController> ObstacleController() const = 0;
    // Resets both bodies; without a velocity the movement body starts at its base speed.
    virtual void ResetSimulation(const Engine::Vector3& movementPosition,
                                 const std::optional<Engine::Vector3>& movementVelocity) = 0;
    // Empties the obstacle body's trigger list.
    virtual void ClearTriggeredColliders() = 0;
};

}  // namespace KalvoraGames::Zelvane
