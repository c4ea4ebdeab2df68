/*
 * Creates, steps and disposes the controllers of animated obstacles. CreateController waits for
 * the rig's template, builds a controller and adds it to _controllers, the list that the
 * fixed-loop handler walks and that Pause and Play search. Disposal can happen during that wait,
 * so _state is checked again afterwards.
 */
#include "game/Scripts/AnimatedTransform/AnimatedTransformService.h"

#include <algorithm>
#include <string>

#include "engine/Scene/ObjectOperations.h"
#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane {

AnimatedTransformService::AnimatedTransformService(
    std::shared_ptr<IGameLoopService> gameLoopService,
    std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService,
    std::shared_ptr<ICheatConfig> cheatConfig)
    : _gameLoopService(std::move(gameLoopService)),
      _sceneObjectPoolService(std::move(sceneObjectPoolService)),
      _cheatConfig(std::move(cheatConfig)),
      _layoutParent(Engine::SceneObject::Create("AnimatedTransformService")) {
    // The lambda captures this, so the handler has to leave the loop before the service dies.
    // Dispose removes it, and the destructor calls Dispose.
    _fixedUpdateHandler =
        _gameLoopService->AddFixedUpdate(IGameLoopService::EOrderName::AnimatedTransformService,
                                         [this](float deltaTime) { HandleOnFixedUpdate(deltaTime); });
    _state = EState::Inited;
}

AnimatedTransformService::~AnimatedTransformService() {
    Dispose();
}

Engine::Task<std::shared_ptr<IAnimatedTransformController>> AnimatedTransformService::CreateController(
    const ConfigTables::AnimatedTransformConfig& config, TransformData spawnTransformData,
    std::shared_ptr<TransformReference> transformReference) {
    // Copied before the first wait: the row outlives the call, the caller's frame may not.
    const ConfigTables::AnimatedTransformConfig* row = &config;
    const std::string key = config.AssetKey();
    std::vector<std::string> keys;
    keys.push_back(key);
    // The local pointer keeps the pool alive across the wait.
    auto pool = _sceneObjectPoolService;
    co_await pool->CacheAssetPrototypesAsync(keys, nullptr);
    // Without this check a late controller would join a list that Dispose has already emptied and,
    // since it returns early the second time, would never empty again.
    if (_state == EState::Disposed) {
        throw GameException("AnimatedTransformService was disposed while '" + key + "' was cached");
    }
    Engine::SceneObject* root = _layoutParent.Get();
    auto controller = std::make_shared<AnimatedTransformController>(
        root == nullptr ? nullptr : &root->transform(), *row, _sceneObjectPoolService, spawnTransformData,
        std::move(transformReference), _cheatConfig);
    // Added only after the constructor has succeeded, so a throw leaves the list unchanged. The
    // new controller is Inited and ignores steps until Play.
    _controllers.push_back(controller);
    co_return controller;
}

// Matches by object identity and hands back the stored concrete pointer, on which Pause and Play
// are declared. Null matches no entry.
AnimatedTransformController* AnimatedTransformService::Find(
    const std::shared_ptr<IAnimatedTransformController>& controller) const {
    const auto it = std::find_if(_controllers.begin(), _controllers.end(), [&controller](const auto& entry) {
        return entry.get() == controller.get();
    });
    return it == _controllers.end() ? nullptr : it->get();
}

void AnimatedTransformService::DestroyController(
    const std::shared_ptr<IAnimatedTransformController>& controller) {
    if (controller == nullptr) {
        return;
    }
    // The caller's pointer keeps the controller alive after the list lets go of it. One that the
    // list does not hold is still disposed below, unlike in Pause and Play, which ignore it.
    std::erase_if(_controllers, [&controller](const auto& entry) { return entry.get() == controller.get(); });
    if (controller->State() != IAnimatedTransformController::EState::Disposed) {
        controller->Dispose();
    }
}

void AnimatedTransformService::Pause(const std::shared_ptr<IAnimatedTransformController>& controller) {
    if (auto* found = Find(controller)) {
        found->Pause();
    }
}

void AnimatedTransformService::Play(const std::shared_ptr<IAnimatedTransformController>& controller) {
    if (auto* found = Find(controller)) {
        found->Play();
    }
}

void AnimatedTransformService::HandleOnFixedUpdate(float deltaTime) {
    // A controller may be destroyed by code its step reaches.
    _controllersSnapshot.ForEach(_controllers,
                                 [&](const auto& controller) { controller->Simulate(deltaTime); });
}

void AnimatedTransformService::Dispose() {
    if (_state == EState::Disposed) {
        return;
    }
    // Set first, so a CreateController call that resumes later sees it and throws.
    _state = EState::Disposed;
    // The rigs hang under the root, so they are offered to the pool before the root is destroyed;
    // in the other order they would be destroyed with it.
    for (const auto& controller : _controllers) {
        controller->Dispose();
    }
    _controllers.clear();
    if (_fixedUpdateHandler != nullptr) {
        _gameLoopService->RemoveFixedUpdate(_fixedUpdateHandler);
        _fixedUpdateHandler = nullptr;
    }
    if (Engine::SceneObject* root = _layoutParent.Get()) {
        Engine::Destroy(root);
    }
    _layoutParent = nullptr;
}

}  // namespace KalvoraGames::Zelvane
