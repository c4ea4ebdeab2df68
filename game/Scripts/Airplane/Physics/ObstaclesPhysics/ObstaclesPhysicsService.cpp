/*
 * Keeps the list of obstacle bodies and drives them as a group. CreateController builds one under
 * the root and lists it, Simulate steps the list in creation order, and disposal takes bodies off
 * the list before releasing them.
 */
#include "game/Scripts/Airplane/Physics/ObstaclesPhysics/ObstaclesPhysicsService.h"

#include <algorithm>

#include "engine/Scene/ObjectOperations.h"
#include "foundation/Base/Runtime/Misc/Log.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

ObstaclesPhysicsService::ObstaclesPhysicsService(Engine::Transform* parent,
                                                 std::shared_ptr<ITrackService> trackService,
                                                 std::shared_ptr<ISceneObjectPoolService> poolService)
    : _layoutParent(Engine::SceneObject::Create("ObstaclesPhysicsService", parent)),
      _trackService(std::move(trackService)),
      _poolService(std::move(poolService)) {}

ObstaclesPhysicsService::~ObstaclesPhysicsService() = default;

std::shared_ptr<ObstaclesPhysicsController> ObstaclesPhysicsService::CreateController(
    const ConfigTables::AirplanePhysConfig& config, std::shared_ptr<TransformReference> transformReference,
    std::shared_ptr<SpeedReference> speedReference, const std::string& pilotName) {
    Engine::SceneObject* root = _layoutParent.Get();
    // The service's own pool and track are shared with each controller; if the root is gone, the
    // body gets no parent.
    auto controller = std::make_shared<ObstaclesPhysicsController>(
        config, _poolService, _trackService, std::move(transformReference), std::move(speedReference),
        root == nullptr ? nullptr : &root->transform(), pilotName);
    _controllers.push_back(controller);
    return controller;
}

void ObstaclesPhysicsService::Simulate(float deltaTime) {
    for (const auto& controller : _controllers) {
        controller->Simulate(deltaTime);
    }
}

// Null is ignored, and a controller that is not in the list is still disposed.
void ObstaclesPhysicsService::DisposeController(
    const std::shared_ptr<ObstaclesPhysicsController>& controller) {
    if (controller == nullptr) {
        return;
    }
    std::erase(_controllers, controller);
    controller->Dispose();
}

void ObstaclesPhysicsService::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    // DisposeController erases from the list, so the loop walks a copy, which also keeps the
    // references it passes valid.
    const auto controllers = _controllers;
    for (const auto& controller : controllers) {
        DisposeController(controller);
    }
    Log::Assert(_controllers.empty());
    if (Engine::SceneObject* root = _layoutParent.Get()) {
        // The root goes last, after the controllers whose layouts were parented under it.
        Engine::Destroy(root);
    }
    _layoutParent = nullptr;
}

}  // namespace KalvoraGames::Zelvane
