/*
 * Runs the clock and the playing, paused and stopped states of an effect. Update advances _elapsed
 * while playing, and either wraps it for a looping effect or ends in Finish, which Stop shares.
 * OnDisable resets the same state without going through Finish, so it raises no event.
 */
#include "engine/Rendering/ParticleEffect.h"

#include <cmath>

#include "engine/Loop/Time.h"
#include "engine/Math/Mathf.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

void ParticleEffect::SetDuration(float seconds) {
    _duration = Mathf::Max(seconds, 0.0f);
}

void ParticleEffect::Play() {
    if (_playing) {
        return;
    }
    // Only a paused effect keeps its time; a stopped one starts at 0.
    if (!_paused) {
        _elapsed = 0.0f;
    }
    _paused = false;
    _playing = true;
}

void ParticleEffect::Pause() {
    if (_playing) {
        _playing = false;
        _paused = true;
    }
}

void ParticleEffect::Stop() {
    if (isStopped()) {
        return;
    }
    Finish();
}

void ParticleEffect::Finish() {
    // The state is reset before the event, so listeners see a stopped effect and a Play call from
    // one of them is not overwritten.
    _playing = false;
    _paused = false;
    _elapsed = 0.0f;
    _onStopped.Invoke();
    if (!isAttached()) {
        return;
    }
    switch (_stopAction) {
        case EffectStopAction::None:
            break;
        case EffectStopAction::Disable:
            sceneObject().SetActive(false);
            break;
        case EffectStopAction::Destroy:
            Destroy(&sceneObject());
            break;
    }
}

void ParticleEffect::OnEnable() {
    if (_playOnAwake) {
        // Clearing both flags makes Play start at 0 instead of returning early or resuming.
        _playing = false;
        _paused = false;
        Play();
    }
}

void ParticleEffect::OnDisable() {
    // Switched off with its object: no stop action (the object is already on its way out).
    _playing = false;
    _paused = false;
    _elapsed = 0.0f;
}

void ParticleEffect::Update() {
    if (!_playing) {
        return;
    }
    _elapsed += _useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (_elapsed < _duration) {
        return;
    }
    // Wrapping keeps the overshoot, so loops do not drift: with a duration of 2, an elapsed 5.5
    // becomes 1.5.
    if (_looping) {
        // A zero-length cycle just keeps running.
        _elapsed = _duration > 0.0f ? std::fmod(_elapsed, _duration) : 0.0f;
        return;
    }
    Finish();
}

void ParticleEffect::Visit(FieldVisitor& visitor) {
    visitor("duration", _duration);
    visitor("looping", _looping);
    visitor("playOnAwake", _playOnAwake);
    visitor("useUnscaledTime", _useUnscaledTime);
    visitor("stopAction", _stopAction,
            {{EffectStopAction::None, "None"},
             {EffectStopAction::Disable, "Disable"},
             {EffectStopAction::Destroy, "Destroy"}});
    visitor("particleCount", _particleCount);
    visitor("speed", _speed);
    visitor("startSize", _startSize);
    visitor("endSize", _endSize);
    visitor("startColor", _startColor);
    visitor("endColor", _endColor);
    // The visitor writes the fields directly, so the setters run again to raise negative values to
    // 0.
    SetDuration(_duration);
    SetParticleCount(_particleCount);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::ParticleEffect)
