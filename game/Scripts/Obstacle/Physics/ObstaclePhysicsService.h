#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/DI/Deps.h"
#include "engine/DI/Factory.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"
#include "game/Scripts/Obstacle/Physics/IObstaclePhysicsService.h"
#include "game/Scripts/Obstacle/Physics/ObstaclePhysicsController.h"
#include "game/Scripts/Pool/ISceneObjectPoolService.h"

namespace KalvoraGames::Zelvane {

// The obstacles' colliders, under a root object "ObstaclePhysicsService" attached to the
// given parent. In the fixed loop, under the ObstacleService slot (after every animation
// has written its pose and before the physics step), it carries each obstacle's colliders
// to the obstacle's current pose.
class ObstaclePhysicsService final : public IObstaclePhysicsService {
public:
    using Factory = Engine::DI::Factory<ObstaclePhysicsService, Engine::Transform*>;
    using Inject =
        Engine::DI::Deps<Engine::DI::Arg<Engine::Transform*>, ISceneObjectPoolService, IGameLoopService>;

    ObstaclePhysicsService(Engine::Transform* parent,
                           std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService,
                           std::shared_ptr<IGameLoopService> gameLoopService);
    ~ObstaclePhysicsService() override;

    // Takes the row's layout from the pool (the template must be cached), under the root,
    // named after its template and standing at the reference's pose.
    std::shared_ptr<IObstaclePhysicsController> CreateController(
        const ConfigTables::ObstaclePhysicsConfig& config,
        std::shared_ptr<const ITransformReference> transformReference) override;
    // Leaves the layout where it is, name and parent unchanged.
    std::shared_ptr<IObstaclePhysicsController> CreateController(
        ObstaclePhysicsLayout& layout,
        std::shared_ptr<const ITransformReference> transformReference) override;
    // Asserts that the controller is this service's, and disposes it either way.
    void DisposeController(const std::shared_ptr<IObstaclePhysicsController>& controller) override;
    // Disposes every controller, leaves the loop and destroys the root; once.
    void Dispose() override;

    const std::vector<std::shared_ptr<IObstaclePhysicsController>>& Controllers() const {
        return _controllers;
    }
    Engine::SceneObject* Root() const { return _layoutParent.Get(); }

private:
    void HandleOnFixedUpdate(float deltaTime);

    std::shared_ptr<ISceneObjectPoolService> _sceneObjectPoolService;
    std::shared_ptr<IGameLoopService> _gameLoopService;
    Engine::Ref<Engine::SceneObject> _layoutParent;
    std::vector<std::shared_ptr<IObstaclePhysicsController>> _controllers;
    IGameLoopService::Handler _fixedUpdateHandler;
    bool _disposed = false;
};

}  // namespace KalvoraGames::Zelvane
