/*
 * Ties a plane's physics controller to the collision registry and the interpolation service.
 * Construction enters the plane in both, and Dispose takes it out of both. In between, the physics
 * controller is the source of the pose, the saved state and the touched colliders, which are
 * handed on to the registry under the plane's main collider.
 */
#include "game/Scripts/Airplane/AirplaneLogic.h"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsController.h"
#include "game/Scripts/Airplane/Physics/ObstaclesPhysics/ObstaclesPhysicsController.h"

namespace KalvoraGames::Zelvane {

namespace {

// Null without an obstacle controller; the constructor then creates a collidable with no
// colliders.
const Engine::Collider* MainColliderOf(const IAirplanePhysicsController& physics) {
    const auto obstacle = physics.ObstacleController();
    return obstacle == nullptr ? nullptr : obstacle->MainCollider();
}

}  // namespace

AirplaneLogic::AirplaneLogic(
    PlayerUniqueId playerId, AirplaneConfigId configId,
    std::shared_ptr<CollisionRegistry::ICollisionRegistryService> collisionRegistryService,
    std::shared_ptr<IInterpolationService> interpolationService,
    std::shared_ptr<IAirplanePilot> airplanePilot,
    std::shared_ptr<IAirplanePhysicsController> physicsController,
    std::shared_ptr<IAirplaneSoundController> soundController,
    std::shared_ptr<KalvoraGames::Zelvane::SpeedReference> speedReference,
    std::shared_ptr<KalvoraGames::Zelvane::TransformReference> transformReference)
    : _collisionRegistryService(std::move(collisionRegistryService)),
      _interpolationService(std::move(interpolationService)),
      _speedReference(std::move(speedReference)),
      _transformReference(std::move(transformReference)),
      _physicsController(std::move(physicsController)),
      _soundController(std::move(soundController)),
      _playerId(playerId),
      _configId(std::move(configId)),
      _airplanePilot(std::move(airplanePilot)) {
    std::vector<const Engine::Collider*> colliders;
    // Reads the member, as the physicsController parameter was moved from above.
    if (const auto* mainCollider = MainColliderOf(*_physicsController); mainCollider != nullptr) {
        colliders.push_back(mainCollider);
    }
    _physicsObstacleControllerCollidable = _collisionRegistryService->CreateCollidable(
        CollisionRegistry::ECollidableType::AirplaneObstalceController, colliders);
    _interpolationController = _interpolationService->CreateInterpolation(_transformReference);
    _state = EState::Inited;
    LogLifetime("just created");
}

AirplaneLogic::~AirplaneLogic() {
    Dispose();
}

std::shared_ptr<const ITransformReference> AirplaneLogic::InterpolatedTransformReference() const {
    return _interpolationController->InterpolatedTransformReference();
}

void AirplaneLogic::ResetSimulation(const Engine::Vector3& movementPosition,
                                    const std::optional<Engine::Vector3>& movementVelocity) {
    // The physics must reset first: the pose given to the interpolation is read back from it.
    _physicsController->ResetSimulation(movementPosition, movementVelocity);
    _interpolationController->Set(_physicsController->Position(), _physicsController->Rotation(),
                                  std::nullopt);
}

void AirplaneLogic::SaveData(AirplaneLogicSaveData& saveData) const {
    // Fallback without a movement controller: strafe becomes x and the distance becomes z, so
    // strafe 2 at distance 150 saves (2, 0, 150) with zero velocity.
    Engine::Vector3 position{_physicsController->Strafe(), 0.0f, _physicsController->TraveledDistance()};
    Engine::Vector3 velocity = Engine::Vector3::zero();
    if (const auto movement = _physicsController->MovementController(); movement != nullptr) {
        position = movement->LayoutPosition();
        velocity = movement->LayoutVelocity();
    }
    // Field by field: a snapshot refilled in place keeps its strings' storage.
    saveData.AirplaneConfigId = _configId;
    saveData.PlayerId = _playerId;
    saveData.MovementPosition = position;
    // Even a zero velocity is stored as a value, so restoring it differs from an absent velocity,
    // which means the base speed.
    saveData.MovementVelocity = velocity;
}

void AirplaneLogic::RegisterCollisions() {
    const auto obstacle = _physicsController->ObstacleController();
    if (obstacle == nullptr) {
        return;
    }
    const auto* mainCollider = obstacle->MainCollider();
    for (const auto* collider : obstacle->TriggeredColliders()) {
        _collisionRegistryService->TryRegisterCollision(mainCollider, collider);
    }
    // Cleared only after the loop has handed every collider over; without this the same touches
    // would be offered again on the next call.
    _physicsController->ClearTriggeredColliders();
}

void AirplaneLogic::Dispose() {
    if (_state == EState::Disposed) {
        return;
    }
    // Set before the removals, so a nested call returns at once, and so does the destructor after
    // an explicit Dispose. AirplaneService also skips planes in this state when it resolves
    // crashes.
    _state = EState::Disposed;
    _interpolationService->RemoveInterpolation(_interpolationController);
    _collisionRegistryService->RemoveCollidable(_physicsObstacleControllerCollidable);
    LogLifetime("just disposed");
}

void AirplaneLogic::LogLifetime(const char* what) const {
    // A plane without a pilot is logged as a bot, for example "AirplaneLogic: 7 Bot just created".
    const bool isUser = _airplanePilot != nullptr && _airplanePilot->IsUser();
    Base::Log::Print(
        fmt::format("{0}: {1} {2} {3}", "AirplaneLogic", _playerId.Id, isUser ? "User" : "Bot", what));
}

}  // namespace KalvoraGames::Zelvane
