#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/DI/Deps.h"
#include "engine/DI/Factory.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "game/Scripts/Airplane/Physics/AirplanePhysicsController.h"
#include "game/Scripts/Airplane/Physics/IAirplanePhysicsService.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsService.h"
#include "game/Scripts/Airplane/Physics/ObstaclesPhysics/ObstaclesPhysicsService.h"
#include "game/Scripts/Cheats/ICheatConfig.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"
#include "game/Scripts/Pool/ISceneObjectPoolService.h"

namespace KalvoraGames::Zelvane {

// Pairs each plane's movement and obstacle bodies and runs the plane physics of one fixed
// step in the AirplanePhysicsService slot: pilot inputs into every movement body, all
// movement bodies, the movement pose into every obstacle body, all obstacle bodies. An
// exception from a pilot or a body ends that step's plane physics (the game loop logs it).
class AirplanePhysicsService final : public IAirplanePhysicsService {
public:
    using Factory = Engine::DI::Factory<AirplanePhysicsService, Engine::Transform*>;
    using Inject = Engine::DI::Deps<Engine::DI::Arg<Engine::Transform*>, ISceneObjectPoolService,
                                    MovementPhysicsService::Factory, ObstaclesPhysicsService::Factory,
                                    IGameLoopService, ICheatConfig>;

    AirplanePhysicsService(
        Engine::Transform* parent, std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService,
        const std::shared_ptr<MovementPhysicsService::Factory>& movementPhysicsServiceFactory,
        const std::shared_ptr<ObstaclesPhysicsService::Factory>& obstaclesPhysicsServiceFactory,
        std::shared_ptr<IGameLoopService> gameLoopService, std::shared_ptr<ICheatConfig> cheatConfig);
    ~AirplanePhysicsService() override;

    std::shared_ptr<IAirplanePhysicsController> CreateController(
        std::shared_ptr<IAirplanePilot> airplanePilot, const ConfigTables::AirplanePhysConfig& physicsConfig,
        const ConfigTables::MovementModifiersClampConfig& movementModifiersClampConfig,
        std::shared_ptr<SpeedReference> speedReference,
        std::shared_ptr<TransformReference> transformReference,
        std::shared_ptr<IMovementPhysicsConfigModificator> movementPhysicsConfigModificator,
        std::shared_ptr<IMovementModifiersAffector> externalModifiersAffector) override;
    void DisposeController(const std::shared_ptr<IAirplanePhysicsController>& controller) override;
    void CreateWalls() override { _movementPhysicsService->CreateWalls(); }
    void DestroyWalls() override { _movementPhysicsService->DestroyWalls(); }

    const std::vector<std::shared_ptr<AirplanePhysicsController>>& Controllers() const {
        return _controllers;
    }
    const std::shared_ptr<MovementPhysicsService>& MovementService() const { return _movementPhysicsService; }
    const std::shared_ptr<ObstaclesPhysicsService>& ObstaclesService() const {
        return _obstaclesPhysicsService;
    }
    Engine::SceneObject* Root() const { return _layoutParent.Get(); }

    // One fixed step of plane physics (seconds).
    void HandleOnFixedUpdate(float deltaTime);
    // Disposes every pair, leaves the game loop, disposes both services and destroys the
    // root; a second call does nothing.
    void Dispose() override;

private:
    std::shared_ptr<ISceneObjectPoolService> _sceneObjectPoolService;
    std::shared_ptr<IGameLoopService> _gameLoopService;
    std::shared_ptr<ICheatConfig> _cheatConfig;
    std::vector<std::shared_ptr<AirplanePhysicsController>> _controllers;
    Engine::Ref<Engine::SceneObject> _layoutParent;
    std::shared_ptr<MovementPhysicsService> _movementPhysicsService;
    std::shared_ptr<ObstaclesPhysicsService> _obstaclesPhysicsService;
    IGameLoopService::Handler _fixedUpdateHandler;
    bool _disposed = false;
};

}  // namespace KalvoraGames::Zelvane
