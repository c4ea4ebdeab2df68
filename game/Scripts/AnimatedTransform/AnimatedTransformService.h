/*
 * Owns the live obstacle controllers together with the fixed-loop subscription that steps them.
 * CreateController and DestroyController change the list, and Pause and Play act only on its
 * members. Disposal is final, as nothing sets the state back to Inited.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/DI/Deps.h"
#include "engine/Scene/SceneObject.h"
#include "foundation/Base/Runtime/Misc/ListSnapshot.h"
#include "game/Scripts/AnimatedTransform/AnimatedTransformController.h"
#include "game/Scripts/AnimatedTransform/IAnimatedTransformService.h"
#include "game/Scripts/Cheats/ICheatConfig.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"
#include "game/Scripts/Pool/ISceneObjectPoolService.h"

namespace KalvoraGames::Zelvane {

// Keeps the rigs under a root object "AnimatedTransformService" and steps every controller,
// in creation order, in the fixed loop under the AnimatedTransformService slot.
class AnimatedTransformService final : public IAnimatedTransformService,
                                       public virtual KalvoraGames::IDisposable {
public:
    // NotInited lasts only while the constructor runs; its last statement sets Inited.
    enum class EState : std::int32_t { NotInited = 0, Inited = 1, Disposed = 2 };

    using Inject = Engine::DI::Deps<IGameLoopService, ISceneObjectPoolService, ICheatConfig>;

    AnimatedTransformService(std::shared_ptr<IGameLoopService> gameLoopService,
                             std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService,
                             std::shared_ptr<ICheatConfig> cheatConfig);
    ~AnimatedTransformService() override;

    // The spawn data is taken by value because the coroutine suspends before using it. The config
    // is held by address across that wait, so the row must outlive the task.
    Engine::Task<std::shared_ptr<IAnimatedTransformController>> CreateController(
        const ConfigTables::AnimatedTransformConfig& config, TransformData spawnTransformData,
        std::shared_ptr<TransformReference> transformReference) override;
    void DestroyController(const std::shared_ptr<IAnimatedTransformController>& controller) override;
    void Pause(const std::shared_ptr<IAnimatedTransformController>& controller) override;
    void Play(const std::shared_ptr<IAnimatedTransformController>& controller) override;
    // Disposes every controller, leaves the loop and destroys the root; once.
    void Dispose() override;

    EState State() const { return _state; }
    // A reference to the live list, not a copy: creating or destroying a controller while
    // iterating over it invalidates the iterators.
    const std::vector<std::shared_ptr<AnimatedTransformController>>& Controllers() const {
        return _controllers;
    }
    // Null after Dispose, or once the root object has been destroyed.
    Engine::SceneObject* Root() const { return _layoutParent.Get(); }

private:
    // The result is not an owner; it is valid only while the list keeps the controller.
    AnimatedTransformController* Find(const std::shared_ptr<IAnimatedTransformController>& controller) const;
    void HandleOnFixedUpdate(float deltaTime);

    std::shared_ptr<IGameLoopService> _gameLoopService;
    std::shared_ptr<ISceneObjectPoolService> _sceneObjectPoolService;
    // Not read by the service itself, only passed on to each new controller.
    std::shared_ptr<ICheatConfig> _cheatConfig;
    Engine::Ref<Engine::SceneObject> _layoutParent;
    std::vector<std::shared_ptr<AnimatedTransformController>> _controllers;
    // Walked in place of _controllers during a step, so that the list can change under it.
    Base::ListSnapshot<std::shared_ptr<AnimatedTransformController>> _controllersSnapshot;
    // Null once the service has left the loop, which keeps Dispose from removing it twice.
    IGameLoopService::Handler _fixedUpdateHandler;
    EState _state = EState::NotInited;
};

}  // namespace KalvoraGames::Zelvane
