/*
 * Presents a plane's two bodies as one object: the world pose comes from the obstacle body,
 * traveled distance and strafe from the movement body. Dispose clears both references, after which
 * the getters return neutral values and the reset and clear calls do nothing, so a holder may
 * still call them.
 */
#include "game/Scripts/Airplane/Physics/AirplanePhysicsController.h"

namespace KalvoraGames::Zelvane {

AirplanePhysicsController::AirplanePhysicsController(
    std::shared_ptr<IAirplanePilot> airplanePilot,
    std::shared_ptr<KalvoraGames::Zelvane::MovementPhysicsController> movementController,
    std::shared_ptr<KalvoraGames::Zelvane::ObstaclesPhysicsController> obstacleController)
    : _airplanePilot(std::move(airplanePilot)),
      _movementController(std::move(movementController)),
      _obstacleController(std::move(obstacleController)) {}

Engine::Vector3 AirplanePhysicsController::Position() const {
    return _obstacleController == nullptr ? Engine::Vector3::zero() : _obstacleController->LayoutPosition();
}

Engine::Quaternion AirplanePhysicsController::Rotation() const {
    return _obstacleController == nullptr ? Engine::Quaternion::identity()
                                          : _obstacleController->LayoutRotation();
}

float AirplanePhysicsController::TraveledDistance() const {
    // A movement position of (2, 0, 150) gives a distance of 150 and a strafe of 2. This is a
    // coordinate and not a path length, so moving back lowers it.
    return _movementController == nullptr ? 0.0f : _movementController->LayoutPosition().z;
}

float AirplanePhysicsController::Strafe() const {
    return _movementController == nullptr ? 0.0f : _movementController->LayoutPosition().x;
}

void AirplanePhysicsController::ResetSimulation(const Engine::Vector3& movementPosition,
                                                const std::optional<Engine::Vector3>& movementVelocity) {
    // Both bodies are required, since resetting one alone would leave the pair at different
    // positions.
    if (_movementController == nullptr || _obstacleController == nullptr) {
        return;
    }
    _movementController->ResetSimulation(movementPosition, movementVelocity);
    // Reading the velocity back from the movement body also covers an empty movementVelocity.
    _obstacleController->ResetSimulation(movementPosition, _movementController->LayoutVelocity());
}

void AirplanePhysicsController::ClearTriggeredColliders() {
    if (_obstacleController != nullptr) {
        _obstacleController->ClearTriggeredColliders();
    }
}

void AirplanePhysicsController::Dispose() {
    // The bodies must be handed back to their services before this, as the references are gone
    // afterwards. The pilot is kept and stays readable.
    _movementController = nullptr;
    _obstacleController = nullptr;
}

}  // namespace KalvoraGames::Zelvane
