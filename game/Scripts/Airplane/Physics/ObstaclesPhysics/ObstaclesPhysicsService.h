/*
 * Declares the owner of a race's obstacle bodies, which hands out shared controllers but keeps
 * each one listed and stepped until it is disposed.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/DI/Deps.h"
#include "engine/DI/Factory.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "game/Scripts/Airplane/Physics/ObstaclesPhysics/ObstaclesPhysicsController.h"

namespace KalvoraGames::Zelvane {

// Creates, steps and disposes the obstacle bodies of a race under its root object
// "ObstaclesPhysicsService".
class ObstaclesPhysicsService final : public virtual KalvoraGames::IDisposable {
public:
    using Factory = Engine::DI::Factory<ObstaclesPhysicsService, Engine::Transform*>;
    using Inject =
        Engine::DI::Deps<Engine::DI::Arg<Engine::Transform*>, ITrackService, ISceneObjectPoolService>;

    ObstaclesPhysicsService(Engine::Transform* parent, std::shared_ptr<ITrackService> trackService,
                            std::shared_ptr<ISceneObjectPoolService> poolService);
    // Layouts go back to the pool through Dispose; the destructor does not return them.
    ~ObstaclesPhysicsService() override;

    // config must outlive the controller, which keeps a pointer to it. Throws GameException when
    // the pooled template has no layout component.
    std::shared_ptr<ObstaclesPhysicsController> CreateController(
        const ConfigTables::AirplanePhysConfig& config,
        std::shared_ptr<TransformReference> transformReference,
        std::shared_ptr<SpeedReference> speedReference, const std::string& pilotName);
    // Each controller uses the movement pose it was last given, so set those before this call.
    void Simulate(float deltaTime);
    void DisposeController(const std::shared_ptr<ObstaclesPhysicsController>& controller);
    // A live view: creating or disposing a controller changes it, so copy it before doing either
    // in a loop.
    const std::vector<std::shared_ptr<ObstaclesPhysicsController>>& Controllers() const {
        return _controllers;
    }
    // Null after Dispose.
    Engine::SceneObject* Root() const { return _layoutParent.Get(); }

    // Disposes every controller and destroys the root; a second call does nothing.
    void Dispose() override;

private:
    Engine::Ref<Engine::SceneObject> _layoutParent;
    std::shared_ptr<ITrackService> _trackService;
    std::shared_ptr<ISceneObjectPoolService> _poolService;
    std::vector<std::shared_ptr<ObstaclesPhysicsController>> _controllers;
    // Set before disposal starts, so a nested call returns at once.
    bool _disposed = false;
};

}  // namespace KalvoraGames::Zelvane
