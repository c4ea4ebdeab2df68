/*
 * Plays a list of actions on one transform. _metaTransformData is the pose at which the current
 * action began, and each step writes that base combined with the action's change at the present
 * time. When an action ends, its full change is folded into the base; when the list wraps around,
 * base and transform return to the spawn pose. The constructor checks all input first, so Simulate
 * can use the actions without further checks.
 */
#include "game/Scripts/AnimatedComponent/AnimatedComponentData.h"

#include <fmt/format.h>

#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane {

AnimatedComponentData::AnimatedComponentData(std::shared_ptr<const AnimatedComponentConfig> config,
                                             const TransformData& spawnTransformData,
                                             std::shared_ptr<TransformReference> transformReference) {
    // Later code reads all three parts of the spawn pose without asking whether they are there.
    if (!spawnTransformData.HasValues(true, true, true)) {
        throw GameException("Should specify Position, Rotation and Scale of originalPositionData!");
    }
    _originalTransformData = spawnTransformData;
    _metaTransformData = spawnTransformData;
    _config = std::move(config);
    if (_config == nullptr || _config->Actions.empty()) {
        throw GameException("_config:" + (_config == nullptr ? std::string("null") : _config->Name) +
                            " has no actions!");
    }
    // Refused here rather than at the first step: a bad duration would otherwise throw in
    // every fixed step of the race.
    for (std::size_t i = 0; i < _config->Actions.size(); ++i) {
        const auto& action = _config->Actions[i];
        if (action == nullptr) {
            throw GameException(fmt::format("_config:{0} has no action at index {1}!", _config->Name, i));
        }
        // The negated comparison also refuses NaN.
        if (!(action->Duration > 0.0f)) {
            throw GameException(
                fmt::format("Set valid duration! Can't be negative or zero! _config:{0} action:{1} "
                            "duration:{2}",
                            _config->Name, i, action->Duration));
        }
    }
    _transformReference = std::move(transformReference);
    // From -1 the next index is (-1 + 1) % count = 0, so the first action is picked by the same
    // code as the later ones.
    _currentActionIndex = -1;
    GotoNextAction();
    _time = 0.0f;
    _state = EState::Inited;
}

void AnimatedComponentData::GotoNextAction() {
    const auto count = static_cast<std::int32_t>(_config->Actions.size());
    _currentActionIndex = (_currentActionIndex + 1) % count;
    _currentAction = _config->Actions[static_cast<std::size_t>(_currentActionIndex)];
}

void AnimatedComponentData::Simulate(float deltaTime) {
    if (_state != EState::Inited) {
        return;
    }
    _time += deltaTime;
    // The comparison is strict, so a time equal to Duration still shows the end of this action.
    // With Duration 2, time 1.9 and a step of 0.2, the time becomes 2.1 and the next action starts
    // at 0.1. If the rest is longer than the next action too, that action is shown at its end and
    // the surplus is carried into the next step.
    if (_time > _currentAction->Duration) {
        _time -= _currentAction->Duration;
        const auto finished = _currentAction;
        GotoNextAction();
        // Index 0 here means the list has wrapped. A list with one action wraps each time it ends,
        // since (0 + 1) % 1 is 0.
        if (_currentActionIndex != 0) {
            SetMetaActionsTransformData(*finished);
        } else {
            // The steps below write only the parts the new action changes, so the other parts have
            // to be put back here or they would keep the last pass's values.
            ResetToOriginal();
            _metaTransformData = _originalTransformData;
        }
    }
    // The change is measured from the start of the action, not from the previous step, so rounding
    // errors do not add up within an action.
    const TransformData change = _currentAction->EvaluateTransformData(_time);
    if (change.HasPosition()) {
        _transformReference->SetPosition(_metaTransformData.Position() + change.Position());
    }
    if (change.HasRotation()) {
        _transformReference->SetRotation(_metaTransformData.Rotation() * change.Rotation());
    }
    if (change.HasScale()) {
        _transformReference->SetScale(Engine::Vector3::Scale(_metaTransformData.Scale(), change.Scale()));
    }
}

void AnimatedComponentData::SetMetaActionsTransformData(const AnimatedComponentAction& action) {
    // Taken at exactly 1, not at the last simulated time, so the base does not depend on the step
    // size. From z = 5, a full change of 10 in z makes the new base 15.
    const TransformData full = action.OnEvaluateRequest(1.0f);
    Engine::Vector3 position = _metaTransformData.Position();
    Engine::Quaternion rotation = _metaTransformData.Rotation();
    Engine::Vector3 scale = _metaTransformData.Scale();
    if (full.HasPosition()) {
        position += full.Position();
    }
    if (full.HasRotation()) {
        // The order of the factors has to match the one in Simulate, or the pose would jump when
        // an action ends.
        rotation = rotation * full.Rotation();
    }
    if (full.HasScale()) {
        scale = Engine::Vector3::Scale(scale, full.Scale());
    }
    _metaTransformData = TransformData(position, rotation, scale);
}

void AnimatedComponentData::ResetToOriginal() {
    _transformReference->SetPosition(_originalTransformData.Position());
    _transformReference->SetRotation(_originalTransformData.Rotation());
    _transformReference->SetScale(_originalTransformData.Scale());
}

void AnimatedComponentData::Dispose() {
    if (_state == EState::Disposed) {
        return;
    }
    // From here on Simulate does nothing, so the restored spawn pose is not overwritten by a late
    // step.
    _state = EState::Disposed;
    ResetToOriginal();
}

}  // namespace KalvoraGames::Zelvane
