/*
 * Drives all registered controllers from two game-loop callbacks that share a clock. The fixed
 * step resets the clock and takes snapshots; the frame update advances it and blends by the
 * elapsed share of the step.
 */
#include "game/Scripts/Interpolation/InterpolationService.h"

#include "engine/Loop/Time.h"

namespace KalvoraGames::Zelvane {

using EOrderName = IGameLoopService::EOrderName;

// The step length is seeded from the engine so that the factor has a divisor before the first
// fixed step. Both callbacks capture this, which is why the destructor has to unregister them
// through Dispose.
InterpolationService::InterpolationService(std::shared_ptr<IGameLoopService> gameLoopService)
    : _gameLoopService(std::move(gameLoopService)), _lastFixedDeltaTime(Engine::Time::fixedDeltaTime()) {
    _fixedUpdateHandler = _gameLoopService->AddFixedUpdate(
        EOrderName::InterpolationService, [this](float deltaTime) { FixedUpdate(deltaTime); });
    _updateHandler = _gameLoopService->AddUpdate(EOrderName::InterpolationService,
                                                 [this](float deltaTime) { Update(deltaTime); });
}

InterpolationService::~InterpolationService() {
    Dispose();
}

std::shared_ptr<IInterpolationController> InterpolationService::CreateInterpolation(
    std::shared_ptr<const ITransformReference> transformReference) {
    auto controller = std::make_shared<InterpolationController>(std::move(transformReference));
    _controllers.insert(controller);
    return controller;
}

void InterpolationService::RemoveInterpolation(const std::shared_ptr<IInterpolationController>& controller) {
    // A null pointer or another implementation fails the cast and is ignored.
    if (auto typed = std::dynamic_pointer_cast<InterpolationController>(controller)) {
        _controllers.erase(typed);
    }
}

void InterpolationService::FixedUpdate(float deltaTime) {
    _time = 0.0f;
    _lastFixedDeltaTime = deltaTime;
    _lastFixedUpdateId = Engine::Time::frameCount();
    for (const auto& controller : _controllers) {
        controller->TakeSnapshot();
    }
}

void InterpolationService::Update(float deltaTime) {
    // A frame that ran a fixed step keeps the clock at 0 and draws the previous snapshot. With a
    // step of 0.02 and frames of 0.005, the following frames use 0.25, then 0.5.
    if (_lastFixedUpdateId != Engine::Time::frameCount()) {
        _time += deltaTime;
    }
    const float factor = GetInterpolationFactor();
    for (const auto& controller : _controllers) {
        controller->Interpolate(factor);
    }
}

void InterpolationService::Dispose() {
    for (const auto& controller : _controllers) {
        if (controller->State() != InterpolationController::EState::Disposed) {
            controller->Dispose();
        }
    }
    _controllers.clear();
    // Clearing each handler after removal keeps the destructor from removing it again after an
    // explicit Dispose.
    if (_fixedUpdateHandler) {
        _gameLoopService->RemoveFixedUpdate(_fixedUpdateHandler);
        _fixedUpdateHandler = nullptr;
    }
    if (_updateHandler) {
        _gameLoopService->RemoveUpdate(_updateHandler);
        _updateHandler = nullptr;
    }
}

}  // namespace KalvoraGames::Zelvane
