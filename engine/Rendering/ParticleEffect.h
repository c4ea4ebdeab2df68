#pragma once

#include <cstdint>

#include "engine/Math/Color.h"

#include "engine/Events/Event.h"
#include "engine/Events/EventHandle.h"
#include "engine/Scene/Component.h"

namespace Engine {

// What an effect does with its object once it has stopped.
enum class EffectStopAction : std::uint8_t { None, Disable, Destroy };

// A one-shot or looping visual effect (explosion, smoke, sparks). The renderer reads its
// state; the effect itself only keeps time. With playOnAwake it starts each time it is
// enabled, so a pooled effect plays again when it is taken from the pool. A non-looping
// effect stops by itself once `duration` seconds have passed (game time, or unscaled with
// useUnscaledTime), raises OnStopped and applies its stop action.
class ParticleEffect final : public Component {
public:
    // Seconds of one cycle, 0 or more (negative values are stored as 0).
    float duration() const noexcept { return _duration; }
    void SetDuration(float seconds);
    bool looping() const noexcept { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    bool playOnAwake() const noexcept { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }
    bool useUnscaledTime() const noexcept { return _useUnscaledTime; }
    void SetUseUnscaledTime(bool value) { _useUnscaledTime = value; }
    EffectStopAction stopAction() const noexcept { return _stopAction; }
    void SetStopAction(EffectStopAction action) { _stopAction = action; }

    // Starts from the beginning, or resumes when paused; nothing while playing.
    void Play();
    // Holds the effect where it is; Play resumes.
    void Pause();
    // Ends the effect (raises OnStopped and applies the stop action when it was playing or paused).
    void Stop();

    bool isPlaying() const noexcept { return _playing; }
    bool isPaused() const noexcept { return _paused; }
    bool isStopped() const noexcept { return !_playing && !_paused; }
    // Seconds into the current cycle.
    float time() const noexcept { return _elapsed; }

    // The look: particleCount camera-facing quads leave the object's position in fixed
    // directions at `speed` world units per second; over the normalised time of a cycle
    // (time / duration) their size runs from startSize to endSize and their colour (alpha
    // included) from startColor to endColor. They add their light to what is behind them.
    int particleCount() const noexcept { return _particleCount; }
    void SetParticleCount(int count) { _particleCount = count < 0 ? 0 : count; }
    float speed() const noexcept { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float startSize() const noexcept { return _startSize; }
    float endSize() const noexcept { return _endSize; }
    void SetSize(float start, float end) { _startSize = start, _endSize = end; }
    const Color& startColor() const noexcept { return _startColor; }
    const Color& endColor() const noexcept { return _endColor; }
    void SetColors(const Color& start, const Color& end) { _startColor = start, _endColor = end; }
    // Where the cycle stands, 0..1 (0 for a zero duration).
    float normalizedTime() const noexcept { return _duration > 0.0f ? _elapsed / _duration : 0.0f; }

    EventHandle<>& OnStopped() { return _onStopped; }

    void Visit(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Finish();

    float _duration = 1.0f;
    bool _looping = false;
    bool _playOnAwake = true;
    bool _useUnscaledTime = false;
    EffectStopAction _stopAction = EffectStopAction::None;

    bool _playing = false;
    bool _paused = false;
    float _elapsed = 0.0f;
    int _particleCount = 0;
    float _speed = 1.0f;
    float _startSize = 1.0f;
    float _endSize = 0.0f;
    Color _startColor = Color::white();
    Color _endColor{1.0f, 1.0f, 1.0f, 0.0f};
    Event<> _onStopped;
};

}  // namespace Engine
