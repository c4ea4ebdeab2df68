/*
 * Drives one pooled rig through its life: the constructor takes and places it, Simulate advances
 * its animator and copies the target's pose into the shared TransformReference, and Dispose offers
 * it back. Play and Pause only change _state, which Simulate reads at its next call. The refusal
 * messages for a wrong state get the current state's name from ToString.
 */
#include "game/Scripts/AnimatedTransform/AnimatedTransformController.h"

#include "engine/Scene/SceneObject.h"
#include "game/Scripts/AnimatedTransform/StateChangeMessage.h"
#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane {

std::string ToString(IAnimatedTransformController::EState state) {
    using EState = IAnimatedTransformController::EState;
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
    // A value outside the enum is printed as its number, so 7 gives "7".
    return std::to_string(static_cast<int>(state));
}

AnimatedTransformController::AnimatedTransformController(
    Engine::Transform* root, const ConfigTables::AnimatedTransformConfig& config,
    std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService, const TransformData& spawnTransformData,
    std::shared_ptr<TransformReference> transformReference, std::shared_ptr<ICheatConfig> cheatConfig)
    : _sceneObjectPoolService(std::move(sceneObjectPoolService)),
      _transformReference(std::move(transformReference)),
      _cheatConfig(std::move(cheatConfig)) {
    // Checked before the pool is asked for anything, so an incomplete spawn pose takes no rig out
    // of it.
    if (!spawnTransformData.HasValues(true, true, true)) {
        throw GameException("Should specify Position, Rotation and Scale of spawnTransformData!");
    }
    auto* layout = _sceneObjectPoolService->Get<AnimatedTransformLayout>(config.AssetKey(), nullptr);
    if (layout == nullptr) {
        throw GameException("Animated transform template '" + config.AssetKey() +
                            "' has no AnimatedTransformLayout");
    }
    _layout = Engine::Ref<AnimatedTransformLayout>(layout);
    layout->sceneObject().SetName(layout->OriginName);
    layout->transform().SetParent(root, true);
    if (Engine::Animator* animator = layout->Animator.Get()) {
        // Disabled so that the engine does not advance the animation too; time should move only
        // through Simulate.
        animator->SetEnabled(false);
        // A rig back from the pool starts its animation over, from its bind pose.
        animator->Rebind();
    }
    // The pose is written after attaching and rewinding, so the spawn values are the last ones
    // applied. The scale is local, relative to root.
    layout->transform().SetPositionAndRotation(spawnTransformData.Position(), spawnTransformData.Rotation());
    layout->transform().SetLocalScale(spawnTransformData.Scale());
    _state = EState::Inited;
}

void AnimatedTransformController::Simulate(float deltaTime) {
    // The cheat pause leaves _state at Playing, so the animation goes on without a new Play once
    // the cheat is off. The skipped time is dropped, not caught up.
    if (_state != EState::Playing || (_cheatConfig != nullptr && _cheatConfig->IsAnimationPaused())) {
        return;
    }
    AnimatedTransformLayout* layout = _layout.Get();
    if (layout == nullptr) {
        return;
    }
    if (Engine::Animator* animator = layout->Animator.Get()) {
        animator->Update(deltaTime);
    }
    // Read after the animator's update, so the obstacle gets the pose of this step and not of the
    // one before. A rig without an animator still has its target copied.
    if (Engine::Transform* target = layout->Target.Get()) {
        _transformReference->SetPosition(target->position());
        _transformReference->SetRotation(target->rotation());
        _transformReference->SetScale(target->localScale());
    }
}

void AnimatedTransformController::Pause() {
    // Pausing a rig that has never played is allowed, but pausing one that is already paused
    // throws.
    if (_state != EState::Inited && _state != EState::Playing) {
        throw GameException(StateChangeMessage::Format("Paused", "AnimatedTransformController", "Inited",
                                                       "Playing", ToString(_state)));
    }
    _state = EState::Paused;
}

void AnimatedTransformController::Play() {
    if (_state != EState::Inited && _state != EState::Paused) {
        throw GameException(StateChangeMessage::Format("Playing", "AnimatedTransformController", "Inited",
                                                       "Paused", ToString(_state)));
    }
    _state = EState::Playing;
}

void AnimatedTransformController::Dispose() {
    if (_state == EState::Disposed) {
        return;
    }
    // Set before the rig is handed back, so a nested call to Dispose returns at once and Simulate
    // stops at its state check.
    _state = EState::Disposed;
    // The layout is gone if its object was destroyed elsewhere, and then there is nothing to
    // return.
    if (AnimatedTransformLayout* layout = _layout.Get()) {
        static_cast<void>(_sceneObjectPoolService->TryReturnToPool(layout->sceneObject().SharedFromThis()));
    }
    _layout = nullptr;
    _transformReference = nullptr;
}

}  // namespace KalvoraGames::Zelvane
