#pragma once

#include <memory>
#include <unordered_set>

#include "engine/DI/Deps.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"
#include "game/Scripts/Interpolation/IInterpolationService.h"
#include "game/Scripts/Interpolation/InterpolationController.h"

namespace KalvoraGames::Zelvane {

// Snapshots every registered pose in the fixed step and blends in the frame, both under
// the InterpolationService slot of the game loop.
class InterpolationService final : public IInterpolationService {
public:
    using Inject = Engine::DI::Deps<IGameLoopService>;

    explicit InterpolationService(std::shared_ptr<IGameLoopService> gameLoopService);
    ~InterpolationService() override;

    std::shared_ptr<IInterpolationController> CreateInterpolation(
        std::shared_ptr<const ITransformReference> transformReference) override;
    void RemoveInterpolation(const std::shared_ptr<IInterpolationController>& controller) override;
    float GetInterpolationFactor() const override { return _time / _lastFixedDeltaTime; }
    // Disposes every registered controller, forgets them and leaves the game loop; a
    // second call does nothing.
    void Dispose() override;

private:
    void FixedUpdate(float deltaTime);
    void Update(float deltaTime);

    std::shared_ptr<IGameLoopService> _gameLoopService;
    IGameLoopService::Handler _fixedUpdateHandler;
    IGameLoopService::Handler _updateHandler;
    std::unordered_set<std::shared_ptr<InterpolationController>> _controllers;
    float _time = 0.0f;
    float _lastFixedDeltaTime;
    int _lastFixedUpdateId = -1;
};

}  // namespace KalvoraGames::Zelvane
