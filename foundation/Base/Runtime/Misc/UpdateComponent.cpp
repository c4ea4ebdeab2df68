/*
 * Turns the engine's per-step callbacks into event raises: the overrides pass a pausable event,
 * its plain twin and the step length to Raise, the one place that reads the pause flag.
 */
#include "foundation/Base/Runtime/Misc/UpdateComponent.h"

#include "engine/Loop/Time.h"
#include "engine/Serialization/ComponentRegistry.h"

namespace KalvoraGames::Base {

void UpdateComponent::Update() {
    Raise(_pauseableUpdate, _update, Engine::Time::deltaTime());
}

void UpdateComponent::FixedUpdate() {
    Raise(_pauseableFixedUpdate, _fixedUpdate, Engine::Time::fixedDeltaTime());
}

void UpdateComponent::LateUpdate() {
    Raise(_pauseableLateUpdate, _lateUpdate, Engine::Time::deltaTime());
}

void UpdateComponent::Raise(const Engine::Event<float>& pauseable, const Engine::Event<float>& plain,
                            float step) const {
    // Read once per raise, so a listener that pauses the component takes effect from the next
    // raise.
    if (!_isPaused) {
        pauseable.Invoke(step);
    }
    plain.Invoke(step);
}

void UpdateComponent::OnDestroy() {
    _update.Clear();
    _lateUpdate.Clear();
    _fixedUpdate.Clear();
    _pauseableUpdate.Clear();
    _pauseableLateUpdate.Clear();
    _pauseableFixedUpdate.Clear();
    DisposableComponent::OnDestroy();
}

}  // namespace KalvoraGames::Base

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Base::UpdateComponent)
