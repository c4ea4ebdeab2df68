/*
 * Declares the owner of a level's obstacles, which gives each one its colliders, interpolated pose
 * and view and takes them back together. It is ready once constructed; for an obstacle made from
 * table rows the templates are cached first, then a create call returns a logic, which later goes
 * to DisposeLogic. The create calls fill the logic list and the interpolation map and DisposeLogic
 * empties them, so a logic should end there and not through its own Dispose.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/DI/Deps.h"
#include "engine/Scene/SceneObject.h"
#include "game/Scripts/CollisionRegistry/ICollisionRegistryService.h"
#include "game/Scripts/Interpolation/IInterpolationService.h"
#include "game/Scripts/Obstacle/IObstacleService.h"
#include "game/Scripts/Obstacle/Physics/ObstaclePhysicsService.h"
#include "game/Scripts/Obstacle/View/ObstacleViewService.h"
#include "game/Scripts/Pool/ISceneObjectPoolService.h"

namespace KalvoraGames::Zelvane {

// The race's obstacles. Makes a root object "ObstacleService" and builds its physics and view
// services under it. Disposing it disposes its logics only; the two services and the root
// end with the level scope and scene.
class ObstacleService final : public IObstacleService, public virtual KalvoraGames::IDisposable {
public:
    // NotInited lasts while the constructor runs; after that the state moves once, from Inited to
    // Disposed.
    enum class EState : std::int32_t { NotInited = 0, Inited = 1, Disposed = 2 };

    using Inject = Engine::DI::Deps<ObstaclePhysicsService::Factory, ObstacleViewService::Factory,
                                    CollisionRegistry::ICollisionRegistryService, IInterpolationService,
                                    ISceneObjectPoolService>;

    // The two factories are used during construction and not kept; the other three dependencies
    // are.
    ObstacleService(std::shared_ptr<ObstaclePhysicsService::Factory> physicsServiceFactory,
                    std::shared_ptr<ObstacleViewService::Factory> viewServiceFactory,
                    std::shared_ptr<CollisionRegistry::ICollisionRegistryService> collisionRegistryService,
                    std::shared_ptr<IInterpolationService> interpolationService,
                    std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService);
    ~ObstacleService() override;

    // The id is taken by value, so the coroutine has its own copy across the wait.
    Engine::Task<> CacheTemplatesAsync(ObstacleConfigId id) override;
    // Returns the finished logic directly; despite the name there is no task to await.
    std::shared_ptr<ObstacleLogic> CreateLogicAsync(
        const ConfigTables::ObstaclePhysicsConfig& physicsConfig,
        const ConfigTables::ObstacleViewConfig& viewConfig,
        std::shared_ptr<const ITransformReference> transformReference) override;
    std::shared_ptr<ObstacleLogic> CreateLogicByView(
        std::shared_ptr<const ITransformReference> transformReference, ObstacleViewLayout& viewLayout,
        ObstaclePhysicsLayout& physicsLayout) override;
    // In order: colliders, view, interpolation, the logic itself.
    void DisposeLogic(const std::shared_ptr<ObstacleLogic>& logic) override;
    // Disposes every logic; once.
    void Dispose() override;

    EState State() const { return _state; }
    // Refers to the live list, so creating or disposing a logic can invalidate its iterators. Copy
    // it before disposing in a loop.
    const std::vector<std::shared_ptr<ObstacleLogic>>& Logics() const { return _logics; }
    const std::shared_ptr<ObstaclePhysicsService>& PhysicsService() const { return _obstaclePhysicsService; }
    const std::shared_ptr<ObstacleViewService>& ViewService() const { return _obstacleViewService; }

private:
    // The part common to both create calls; interpolated is an output that receives the pose meant
    // for the view. Adding to _logics is left to the caller, after the view is made.
    std::shared_ptr<ObstacleLogic> Register(
        const std::shared_ptr<IObstaclePhysicsController>& physicsController,
        const std::shared_ptr<const ITransformReference>& transformReference,
        std::shared_ptr<const ITransformReference>& interpolated);

    std::shared_ptr<CollisionRegistry::ICollisionRegistryService> _collisionRegistryService;
    std::shared_ptr<IInterpolationService> _interpolationService;
    std::shared_ptr<ISceneObjectPoolService> _sceneObjectPoolService;
    Engine::Ref<Engine::SceneObject> _root;
    std::shared_ptr<ObstaclePhysicsService> _obstaclePhysicsService;
    std::shared_ptr<ObstacleViewService> _obstacleViewService;
    // Owns the live logics, in order of creation.
    std::vector<std::shared_ptr<ObstacleLogic>> _logics;
    // One entry per logic, from Register until DisposeLogic; the key is compared, not
    // dereferenced.
    std::map<const ObstacleLogic*, std::shared_ptr<IInterpolationController>> _interpolationControllers;
    EState _state = EState::NotInited;
};

}  // namespace KalvoraGames::Zelvane
