/*
 * Owns the controllers and drives them from the game's fixed update. The constructor subscribes to
 * the loop, CreateController adds to the list, and each fixed step passes its time to the listed
 * controllers. Dispose returns the obstacles to their spawn poses and ends the subscription; the
 * destructor calls it too, so an explicit call beforehand is optional.
 */
#include "game/Scripts/AnimatedComponent/AnimatedComponentService.h"

#include <algorithm>

namespace KalvoraGames::Zelvane {

AnimatedComponentService::AnimatedComponentService(std::shared_ptr<IGameLoopService> gameLoopService)
    : _gameLoopService(std::move(gameLoopService)) {
    // The callback captures this, so the subscription must not outlive the service; Dispose
    // removes it.
    _fixedUpdateHandler =
        _gameLoopService->AddFixedUpdate(IGameLoopService::EOrderName::AnimatedComponentService,
                                         [this](float deltaTime) { HandleOnFixedUpdate(deltaTime); });
    _state = EState::Inited;
}

AnimatedComponentService::~AnimatedComponentService() {
    Dispose();
}

std::shared_ptr<IAnimatedComponentController> AnimatedComponentService::CreateController(
    std::shared_ptr<const AnimatedComponentConfig> config, const TransformData& spawnTransformData,
    std::shared_ptr<TransformReference> transformReference) {
    auto controller = std::make_shared<AnimatedComponentController>(std::move(config), spawnTransformData,
                                                                    std::move(transformReference));
    // The new controller is Inited and ignores time until Play is called for it.
    _controllers.push_back(controller);
    return controller;
}

AnimatedComponentController* AnimatedComponentService::Find(
    const std::shared_ptr<IAnimatedComponentController>& controller) const {
    const auto it = std::find_if(_controllers.begin(), _controllers.end(), [&controller](const auto& entry) {
        // Compared by address. The match gives access to the concrete type, which has the Play and
        // Pause that the interface lacks.
        return entry.get() == controller.get();
    });
    return it == _controllers.end() ? nullptr : it->get();
}

void AnimatedComponentService::DestroyController(
    const std::shared_ptr<IAnimatedComponentController>& controller) {
    if (controller == nullptr) {
        return;
    }
    // Removing does nothing for a controller the service does not hold, but the controller is
    // still disposed below. The caller's pointer keeps it alive after it leaves the list.
    std::erase_if(_controllers, [&controller](const auto& entry) { return entry.get() == controller.get(); });
    controller->Dispose();
}

void AnimatedComponentService::Play(const std::shared_ptr<IAnimatedComponentController>& controller) {
    if (auto* found = Find(controller)) {
        found->Play();
    }
}

void AnimatedComponentService::Pause(const std::shared_ptr<IAnimatedComponentController>& controller) {
    if (auto* found = Find(controller)) {
        found->Pause();
    }
}

void AnimatedComponentService::HandleOnFixedUpdate(float deltaTime) {
    // A controller may be destroyed by code its step reaches.
    _controllersSnapshot.ForEach(_controllers,
                                 [&](const auto& controller) { controller->Simulate(deltaTime); });
}

void AnimatedComponentService::Dispose() {
    if (_state == EState::Disposed) {
        return;
    }
    // Set first, so that the destructor's call after an explicit Dispose returns at once.
    _state = EState::Disposed;
    for (const auto& controller : _controllers) {
        if (controller->State() != IAnimatedComponentController::EState::Disposed) {
            controller->Dispose();
        }
    }
    _controllers.clear();
    if (_fixedUpdateHandler != nullptr) {
        _gameLoopService->RemoveFixedUpdate(_fixedUpdateHandler);
        _fixedUpdateHandler = nullptr;
    }
}

}  // namespace KalvoraGames::Zelvane
