/*
 * Ties the lifetime of the obstacle animations to one subscription in the fixed loop. Callers get
 * an interface pointer from CreateController and hand it back to Play, Pause or DestroyController,
 * while the service keeps the concrete controllers in its list. A controller leaves that list
 * through DestroyController or when the whole service is disposed.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/DI/Deps.h"
#include "foundation/Base/Runtime/Misc/ListSnapshot.h"
#include "game/Scripts/AnimatedComponent/AnimatedComponentController.h"
#include "game/Scripts/AnimatedComponent/IAnimatedComponentService.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"

namespace KalvoraGames::Zelvane {

// Steps every controller, in creation order, in the fixed loop under the
// AnimatedComponentService slot. Makes no scene object.
class AnimatedComponentService final : public IAnimatedComponentService,
                                       public virtual KalvoraGames::IDisposable {
public:
    enum class EState : std::int32_t { NotInited = 0, Inited = 1, Disposed = 2 };

    using Inject = Engine::DI::Deps<IGameLoopService>;

    // Subscribes to the loop straight away, so the loop service must not be null.
    explicit AnimatedComponentService(std::shared_ptr<IGameLoopService> gameLoopService);
    ~AnimatedComponentService() override;

    std::shared_ptr<IAnimatedComponentController> CreateController(
        std::shared_ptr<const AnimatedComponentConfig> config, const TransformData& spawnTransformData,
        std::shared_ptr<TransformReference> transformReference) override;
    // Disposes the controller even when this service does not hold it.
    void DestroyController(const std::shared_ptr<IAnimatedComponentController>& controller) override;
    void Play(const std::shared_ptr<IAnimatedComponentController>& controller) override;
    void Pause(const std::shared_ptr<IAnimatedComponentController>& controller) override;
    // Disposes every controller and leaves the loop; once.
    void Dispose() override;

    EState State() const { return _state; }
    // A reference to the live list, not a copy: creating or destroying a controller while
    // iterating over it can invalidate the iterators.
    const std::vector<std::shared_ptr<AnimatedComponentController>>& Controllers() const {
        return _controllers;
    }

private:
    // Null when the controller is not in the list. The pointer does not own its target, so use it
    // at once and do not store it.
    AnimatedComponentController* Find(const std::shared_ptr<IAnimatedComponentController>& controller) const;
    void HandleOnFixedUpdate(float deltaTime);

    // Shared ownership keeps the loop alive until Dispose has removed the handler from it.
    std::shared_ptr<IGameLoopService> _gameLoopService;
    // Kept because RemoveFixedUpdate needs it; null once the subscription has ended.
    IGameLoopService::Handler _fixedUpdateHandler;
    std::vector<std::shared_ptr<AnimatedComponentController>> _controllers;
    // Lets the step go on while the list itself changes.
    Base::ListSnapshot<std::shared_ptr<AnimatedComponentController>> _controllersSnapshot;
    EState _state = EState::NotInited;
};

}  // namespace KalvoraGames::Zelvane
