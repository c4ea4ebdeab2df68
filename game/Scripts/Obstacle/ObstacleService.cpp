/*
 * Builds each obstacle from a physics controller, a logic that registers its colliders, an
 * interpolation of its pose and a view, and takes the same parts down again. Both create calls run
 * in that order and share Register; they differ in whether the layouts come from table rows or are
 * passed in. _logics holds the live obstacles and _interpolationControllers finds an obstacle's
 * interpolation by the logic's address, so DisposeLogic has to clear both.
 */
#include "game/Scripts/Obstacle/ObstacleService.h"

#include <algorithm>
#include <string>

#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/GameException.h"
#include "game/Scripts/Obstacle/ObstacleConfigs.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

ObstacleService::ObstacleService(
    std::shared_ptr<ObstaclePhysicsService::Factory> physicsServiceFactory,
    std::shared_ptr<ObstacleViewService::Factory> viewServiceFactory,
    std::shared_ptr<CollisionRegistry::ICollisionRegistryService> collisionRegistryService,
    std::shared_ptr<IInterpolationService> interpolationService,
    std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService)
    : _collisionRegistryService(std::move(collisionRegistryService)),
      _interpolationService(std::move(interpolationService)),
      _sceneObjectPoolService(std::move(sceneObjectPoolService)) {
    // Both services are given the root's transform, so the root has to exist first.
    auto root = Engine::SceneObject::Create("ObstacleService");
    _root = Engine::Ref<Engine::SceneObject>(root);
    _obstaclePhysicsService = physicsServiceFactory->Create(&root->transform());
    _obstacleViewService = viewServiceFactory->Create(&root->transform());
    _state = EState::Inited;
}

ObstacleService::~ObstacleService() {
    Dispose();
}

Engine::Task<> ObstacleService::CacheTemplatesAsync(ObstacleConfigId id) {
    const auto* physics = ObstacleConfigs::GetObstaclePhysics(id);
    const auto* view = ObstacleConfigs::GetObstacleView(id);
    // Both rows are checked before anything is cached, so a bad id caches neither template. When
    // both are missing, the message names ObstaclePhysicsConfig.
    if (physics == nullptr || view == nullptr) {
        throw GameException("CacheTemplatesAsync: obstacle '" + id.ToString() + "' has no " +
                            (physics == nullptr ? "ObstaclePhysicsConfig" : "ObstacleViewConfig") + " row");
    }
    std::vector<std::string> keys;
    keys.push_back(physics->AssetKey());
    keys.push_back(view->AssetKey());
    // The local copy sits in the coroutine frame and keeps the pool alive across the wait, even if
    // this service goes away meanwhile.
    auto pool = _sceneObjectPoolService;
    co_await pool->CacheAssetPrototypesAsync(keys, nullptr);
}

std::shared_ptr<ObstacleLogic> ObstacleService::Register(
    const std::shared_ptr<IObstaclePhysicsController>& physicsController,
    const std::shared_ptr<const ITransformReference>& transformReference,
    std::shared_ptr<const ITransformReference>& interpolated) {
    auto logic = std::make_shared<ObstacleLogic>(physicsController, _collisionRegistryService);
    auto interpolation = _interpolationService->CreateInterpolation(transformReference);
    // The address serves as a lookup key and keeps nothing alive; _logics does that.
    _interpolationControllers[logic.get()] = interpolation;
    interpolated = interpolation->InterpolatedTransformReference();
    return logic;
}

std::shared_ptr<ObstacleLogic> ObstacleService::CreateLogicAsync(
    const ConfigTables::ObstaclePhysicsConfig& physicsConfig,
    const ConfigTables::ObstacleViewConfig& viewConfig,
    std::shared_ptr<const ITransformReference> transformReference) {
    auto controller = _obstaclePhysicsService->CreateController(physicsConfig, transformReference);
    std::shared_ptr<const ITransformReference> interpolated;
    auto logic = Register(controller, transformReference, interpolated);
    // The view gets the interpolated pose, while the physics controller above was given the raw
    // one.
    _obstacleViewService->LogicCreated(logic, viewConfig, interpolated);
    _logics.push_back(logic);
    return logic;
}

std::shared_ptr<ObstacleLogic> ObstacleService::CreateLogicByView(
    std::shared_ptr<const ITransformReference> transformReference, ObstacleViewLayout& viewLayout,
    ObstaclePhysicsLayout& physicsLayout) {
    auto controller = _obstaclePhysicsService->CreateController(physicsLayout, transformReference);
    std::shared_ptr<const ITransformReference> interpolated;
    auto logic = Register(controller, transformReference, interpolated);
    _obstacleViewService->LogicCreated(logic, viewLayout, interpolated);
    _logics.push_back(logic);
    return logic;
}

void ObstacleService::DisposeLogic(const std::shared_ptr<ObstacleLogic>& logic) {
    if (logic == nullptr || logic->State() == ObstacleLogic::EState::Disposed) {
        return;
    }
    _obstaclePhysicsService->DisposeController(logic->PhysicsController());
    _obstacleViewService->LogicDisposed(logic);
    const auto it = _interpolationControllers.find(logic.get());
    if (it != _interpolationControllers.end()) {
        // Copied out first, as erase destroys the map's own pointer and the removal still needs
        // the controller.
        auto interpolation = it->second;
        _interpolationControllers.erase(it);
        _interpolationService->RemoveInterpolation(interpolation);
    }
    logic->Dispose();
    std::erase(_logics, logic);
}

void ObstacleService::Dispose() {
    if (_state == EState::Disposed) {
        return;
    }
    _state = EState::Disposed;
    // Loops over a copy, because DisposeLogic erases from _logics and would invalidate the
    // iterators. The copy also keeps each logic alive through its own teardown.
    const auto logics = _logics;
    for (const auto& logic : logics) {
        DisposeLogic(logic);
    }
    // Holds as long as each logic ended through DisposeLogic: one disposed directly is skipped
    // there and stays in the list.
    Log::Assert(_logics.empty());
}

}  // namespace KalvoraGames::Zelvane
