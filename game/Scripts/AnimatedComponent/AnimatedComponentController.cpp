/*
 * Puts a play state in front of one AnimatedComponentData. Time reaches the data only while the
 * state is Playing, and Play and Pause check the current state before they change it. The data has
 * a state of its own that knows nothing of playing or pausing, so a pause simply stops the calls
 * and the time within the action stays where it was.
 */
#include "game/Scripts/AnimatedComponent/AnimatedComponentController.h"

#include "game/Scripts/AnimatedTransform/StateChangeMessage.h"
#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane {

std::string ToString(IAnimatedComponentController::EState state) {
    using EState = IAnimatedComponentController::EState;
    switch (state) {
        case EState::NotInited:
            return "NotInited";
        case EState::Inited:
            return "Inited";
        case EState::Playing:
            return "Playing";
        case EState::Paused:
            return "Paused";
        case EState::Disposed:
            return "Disposed";
    }
    // Reached only by a value outside the enumerators: 7 gives "7".
    return std::to_string(static_cast<int>(state));
}

AnimatedComponentController::AnimatedComponentController(
    std::shared_ptr<const AnimatedComponentConfig> config, const TransformData& spawnTransformData,
    std::shared_ptr<TransformReference> transformReference)
    : _data(std::make_unique<AnimatedComponentData>(std::move(config), spawnTransformData,
                                                    std::move(transformReference))),
      _state(EState::Inited) {}

void AnimatedComponentController::Simulate(float deltaTime) {
    if (_state == EState::Playing) {
        _data->Simulate(deltaTime);
    }
}

void AnimatedComponentController::Pause() {
    // Pausing before the first Play is allowed. A second Pause in a row throws, so callers have to
    // keep track of the state.
    if (_state != EState::Inited && _state != EState::Playing) {
        throw GameException(StateChangeMessage::Format("Paused", "AnimatedComponentController", "Inited",
                                                       "Playing", ToString(_state)));
    }
    _state = EState::Paused;
}

void AnimatedComponentController::Play() {
    // Play while already Playing throws as well. From Paused the animation goes on from the time
    // it had reached.
    if (_state != EState::Inited && _state != EState::Paused) {
        throw GameException(StateChangeMessage::Format("Playing", "AnimatedComponentController", "Inited",
                                                       "Paused", ToString(_state)));
    }
    _state = EState::Playing;
}

void AnimatedComponentController::Dispose() {
    if (_state == EState::Disposed) {
        return;
    }
    // Set before the pose is put back, so a call that comes in again during the reset returns at
    // once.
    _state = EState::Disposed;
    _data->Dispose();
}

}  // namespace KalvoraGames::Zelvane
