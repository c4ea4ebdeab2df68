/*
 * Makes, steps and removes the planes' pairs of movement and obstacle bodies. A fixed step passes
 * the pilots' input to the movement bodies, simulates them, copies their position and velocity to
 * the obstacle bodies and then simulates those. That order lets the obstacle step work from the
 * movement result of the same step. CreateController adds to the shared list _controllers, the
 * step walks it, and DisposeController takes pairs out. Dispose empties the list the same way
 * before it shuts down the two inner services.
 */
#include "game/Scripts/Airplane/Physics/AirplanePhysicsService.h"

#include <algorithm>

#include "engine/Math/Mathf.h"
#include "engine/Scene/ObjectOperations.h"
#include "foundation/Base/Runtime/Misc/Log.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

AirplanePhysicsService::AirplanePhysicsService(
    Engine::Transform* parent, std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService,
    const std::shared_ptr<MovementPhysicsService::Factory>& movementPhysicsServiceFactory,
    const std::shared_ptr<ObstaclesPhysicsService::Factory>& obstaclesPhysicsServiceFactory,
    std::shared_ptr<IGameLoopService> gameLoopService, std::shared_ptr<ICheatConfig> cheatConfig)
    : _sceneObjectPoolService(std::move(sceneObjectPoolService)),
      _gameLoopService(std::move(gameLoopService)),
      _cheatConfig(std::move(cheatConfig)) {
    // Created before the inner services, because both receive its transform as their parent.
    auto root = Engine::SceneObject::Create("AirplanePhysicsService", parent);
    _layoutParent = root;
    _movementPhysicsService = movementPhysicsServiceFactory->Create(&root->transform());
    _obstaclesPhysicsService = obstaclesPhysicsServiceFactory->Create(&root->transform());
    // Up to 16 pairs fit without a reallocation; more are still accepted.
    _controllers.reserve(16);
    // Registered last, when both inner services exist for a step to use. The callback captures
    // this, so the handler must be removed before the object goes away, which Dispose does.
    _fixedUpdateHandler =
        _gameLoopService->AddFixedUpdate(IGameLoopService::EOrderName::AirplanePhysicsService,
                                         [this](float deltaTime) { HandleOnFixedUpdate(deltaTime); });
}

AirplanePhysicsService::~AirplanePhysicsService() {
    // Covers an owner that did not call Dispose; after an earlier call this one returns at once.
    Dispose();
}

std::shared_ptr<IAirplanePhysicsController> AirplanePhysicsService::CreateController(
    std::shared_ptr<IAirplanePilot> airplanePilot, const ConfigTables::AirplanePhysConfig& physicsConfig,
    const ConfigTables::MovementModifiersClampConfig& movementModifiersClampConfig,
    std::shared_ptr<SpeedReference> speedReference, std::shared_ptr<TransformReference> transformReference,
    std::shared_ptr<IMovementPhysicsConfigModificator> movementPhysicsConfigModificator,
    std::shared_ptr<IMovementModifiersAffector> externalModifiersAffector) {
    // Taken while airplanePilot still holds the pilot; the pointer is moved into the controller
    // further down.
    const std::string& pilotName = airplanePilot->DebugName();
    // speedReference is copied here because the obstacle body needs it too, and moved only at that
    // last use.
    auto movement = _movementPhysicsService->CreateController(
        physicsConfig, movementModifiersClampConfig, _cheatConfig, speedReference, pilotName,
        std::move(movementPhysicsConfigModificator), std::move(externalModifiersAffector));
    std::shared_ptr<ObstaclesPhysicsController> obstacle;
    try {
        obstacle = _obstaclesPhysicsService->CreateController(physicsConfig, std::move(transformReference),
                                                              std::move(speedReference), pilotName);
    } catch (...) {
        // No half-made pair stays in the movement service's step.
        _movementPhysicsService->DisposeController(movement);
        // Passes the original failure on to the caller; _controllers has not been touched yet.
        throw;
    }
    auto controller = std::make_shared<AirplanePhysicsController>(std::move(airplanePilot),
                                                                  std::move(movement), std::move(obstacle));
    _controllers.push_back(controller);
    return controller;
}

void AirplanePhysicsService::DisposeController(
    const std::shared_ptr<IAirplanePhysicsController>& controller) {
    if (controller == nullptr) {
        return;
    }
    // Matching by address recovers the concrete type from the interface pointer. It also filters
    // out controllers that this service does not hold or has already disposed, for which the call
    // does nothing.
    const auto found =
        std::find_if(_controllers.begin(), _controllers.end(),
                     [&controller](const auto& entry) { return entry.get() == controller.get(); });
    if (found == _controllers.end()) {
        return;
    }
    // Copied before the erase, which invalidates found and drops the list's own reference.
    std::shared_ptr<AirplanePhysicsController> pair = *found;
    _controllers.erase(found);
    // Both bodies go back to their services before pair->Dispose, which clears the references
    // these calls read.
    _movementPhysicsService->DisposeController(pair->MovementController());
    _obstaclesPhysicsService->DisposeController(pair->ObstacleController());
    pair->Dispose();
}

void AirplanePhysicsService::HandleOnFixedUpdate(float deltaTime) {
    // Pairs made during this step (by a pilot's callback) move from the next step on.
    const std::size_t count = _controllers.size();
    for (std::size_t i = 0; i < count && i < _controllers.size(); ++i) {
        const auto& pair = _controllers[i];
        const float acceleration = pair->AirplanePilot()->GetAcceleration();
        const float yaw = pair->AirplanePilot()->GetYaw();
        // Pilots may return numbers outside the range: an acceleration of 1.4 is passed on as 1
        // and a yaw of -2 as -1.
        pair->MovementController()->SetSimulationParameters(Engine::Mathf::Clamp01(acceleration),
                                                            Engine::Mathf::Clamp(yaw, -1.0f, 1.0f));
    }
    _movementPhysicsService->Simulate(deltaTime);
    for (const auto& pair : _controllers) {
        const auto& movement = pair->MovementController();
        // Read after the movement step. Doing this before Simulate would leave the obstacle bodies
        // one step behind.
        pair->ObstacleController()->SetSimulationParameters(movement->LayoutPosition(),
                                                            movement->LayoutVelocity());
    }
    _obstaclesPhysicsService->Simulate(deltaTime);
    for (const auto& pair : _controllers) {
        pair->Simulate(deltaTime);
    }
}

void AirplanePhysicsService::Dispose() {
    if (_disposed) {
        return;
    }
    // Set before the teardown, so a call that arrives during it returns at once.
    _disposed = true;
    // Walks a copy, because DisposeController erases from _controllers and would invalidate a loop
    // over it.
    const auto controllers = _controllers;
    for (const auto& controller : controllers) {
        DisposeController(controller);
    }
    Log::Assert(_controllers.empty());
    // The handler goes before the inner services are disposed, so that no later fixed step reaches
    // them.
    if (_fixedUpdateHandler != nullptr) {
        _gameLoopService->RemoveFixedUpdate(_fixedUpdateHandler);
        _fixedUpdateHandler = nullptr;
    }
    _movementPhysicsService->Dispose();
    _obstaclesPhysicsService->Dispose();
    // Destroyed only if Get still yields an object, and after the inner services that were created
    // under it.
    if (Engine::SceneObject* root = _layoutParent.Get()) {
        Engine::Destroy(root);
    }
    _layoutParent = nullptr;
}

}  // namespace KalvoraGames::Zelvane
