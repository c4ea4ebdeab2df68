#pragma once

#include <memory>
#include <optional>

#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Airplane/IAirplanePilot.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsController.h"
#include "game/Scripts/Airplane/Physics/ObstaclesPhysics/ObstaclesPhysicsController.h"

namespace KalvoraGames::Zelvane {

// The physics pair of one plane. Made and disposed by the airplane physics service.
class AirplanePhysicsController final : public IAirplanePhysicsController,
                                        public virtual KalvoraGames::IDisposable {
public:
    AirplanePhysicsController(
        std::shared_ptr<IAirplanePilot> airplanePilot,
        std::shared_ptr<KalvoraGames::Zelvane::MovementPhysicsController> movementController,
        std::shared_ptr<KalvoraGames::Zelvane::ObstaclesPhysicsController> obstacleController);

    std::shared_ptr<IAirplanePilot> AirplanePilot() const override { return _airplanePilot; }
    Engine::Vector3 Position() const override;
    Engine::Quaternion Rotation() const override;
    float TraveledDistance() const override;
    float Strafe() const override;
    std::shared_ptr<KalvoraGames::Zelvane::MovementPhysicsController> MovementController() const override {
        return _movementController;
    }
    std::shared_ptr<KalvoraGames::Zelvane::ObstaclesPhysicsController> ObstacleController() const override {
        return _obstacleController;
    }
    // The movement body first; then the obstacle body at the same position with the
    // movement body's velocity as it now is, so the world pose is valid at once.
    void ResetSimulation(const Engine::Vector3& movementPosition,
                         const std::optional<Engine::Vector3>& movementVelocity) override;
    void ClearTriggeredColliders() override;
    // Does nothing; the services step the bodies.
    void Simulate(float deltaTime) { static_cast<void>(deltaTime); }
    // Drops both body references.
    void Dispose() override;

private:
    std::shared_ptr<IAirplanePilot> _airplanePilot;
    std::shared_ptr<KalvoraGames::Zelvane::MovementPhysicsController> _movementController;
    std::shared_ptr<KalvoraGames::Zelvane::ObstaclesPhysicsController> _obstacleController;
};

}  // namespace KalvoraGames::Zelvane
