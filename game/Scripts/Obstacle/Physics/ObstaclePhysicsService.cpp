/*
 * Carries obstacle colliders along with their obstacles. CreateController wraps a layout, either
 * taken from the pool or already placed, in a controller and adds it to one list; the fixed-update
 * handler walks that list and has each controller follow its transform reference.
 * DisposeController takes a controller off the list and disposes it. Dispose does the same for
 * every controller, then leaves the game loop and destroys the root object, and the destructor
 * calls it too.
 */
#include "game/Scripts/Obstacle/Physics/ObstaclePhysicsService.h"

#include <algorithm>

#include "engine/Core/Exception.h"
#include "engine/Scene/ObjectOperations.h"
#include "foundation/Base/Runtime/Misc/Log.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

ObstaclePhysicsService::ObstaclePhysicsService(
    Engine::Transform* parent, std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService,
    std::shared_ptr<IGameLoopService> gameLoopService)
    : _sceneObjectPoolService(std::move(sceneObjectPoolService)),
      _gameLoopService(std::move(gameLoopService)) {
    auto root = Engine::SceneObject::Create("ObstaclePhysicsService");
    root->transform().SetParent(parent, true);
    _layoutParent = Engine::Ref<Engine::SceneObject>(root);
    // A null loop is accepted: no handler is registered, and since the handler then stays null,
    // Dispose does not touch the loop either.
    if (_gameLoopService != nullptr) {
        _fixedUpdateHandler =
            _gameLoopService->AddFixedUpdate(IGameLoopService::EOrderName::ObstacleService,
                                             [this](float deltaTime) { HandleOnFixedUpdate(deltaTime); });
    }
}

ObstaclePhysicsService::~ObstaclePhysicsService() {
    Dispose();
}

std::shared_ptr<IObstaclePhysicsController> ObstaclePhysicsService::CreateController(
    const ConfigTables::ObstaclePhysicsConfig& config,
    std::shared_ptr<const ITransformReference> transformReference) {
    auto* layout = _sceneObjectPoolService->Get<ObstaclePhysicsLayout>(config.AssetKey(), nullptr);
    if (layout == nullptr) {
        throw Engine::InvalidOperationException("Obstacle physics template '" + config.AssetKey() +
                                                "' has no ObstaclePhysicsLayout");
    }
    // The root object may already be gone; the layout then keeps the parent it came with.
    if (Engine::SceneObject* root = _layoutParent.Get()) {
        layout->transform().SetParent(&root->transform(), true);
    }
    layout->sceneObject().SetName(layout->OriginName);
    auto controller = std::make_shared<ObstaclePhysicsController>(_sceneObjectPoolService, *layout,
                                                                  std::move(transformReference), true);
    // Brings the colliders to the obstacle's pose at once instead of leaving them where the pool
    // put them until the next fixed step.
    controller->FollowTransformReference();
    _controllers.push_back(controller);
    return controller;
}

std::shared_ptr<IObstaclePhysicsController> ObstaclePhysicsService::CreateController(
    ObstaclePhysicsLayout& layout, std::shared_ptr<const ITransformReference> transformReference) {
    auto controller = std::make_shared<ObstaclePhysicsController>(_sceneObjectPoolService, layout,
                                                                  std::move(transformReference), false);
    // No follow call is made here, so the list entry is what gets a placed layout moved, from the
    // next fixed step on.
    _controllers.push_back(controller);
    return controller;
}

void ObstaclePhysicsService::DisposeController(
    const std::shared_ptr<IObstaclePhysicsController>& controller) {
    if (controller == nullptr) {
        return;
    }
    const auto it = std::find(_controllers.begin(), _controllers.end(), controller);
    Log::Assert(it != _controllers.end());
    // Erasing end() is undefined behaviour, so a controller that is not in the list skips the
    // erase.
    if (it != _controllers.end()) {
        _controllers.erase(it);
    }
    controller->Dispose();
}

void ObstaclePhysicsService::HandleOnFixedUpdate(float) {
    for (const auto& controller : _controllers) {
        controller->FollowTransformReference();
    }
}

void ObstaclePhysicsService::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    // Iterates over a copy, because DisposeController erases from _controllers and would
    // invalidate a loop over it. The copy also keeps each controller alive until its own Dispose
    // has run.
    const auto controllers = _controllers;
    for (const auto& controller : controllers) {
        DisposeController(controller);
    }
    if (_fixedUpdateHandler != nullptr) {
        _gameLoopService->RemoveFixedUpdate(_fixedUpdateHandler);
        _fixedUpdateHandler = nullptr;
    }
    if (Engine::SceneObject* root = _layoutParent.Get()) {
        Engine::Destroy(root);
    }
    _layoutParent = nullptr;
    Log::Assert(_controllers.empty());
}

}  // namespace KalvoraGames::Zelvane
