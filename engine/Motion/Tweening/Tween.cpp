/*
 * Runs the life of a tween: delay, start, cycles, callbacks and end. Advance takes a time step,
 * uses up the delay, starts the tween once and splits the elapsed time into cycles, which
 * RenderCycle hands to the virtual Apply. A sequence drives its parts through AdvanceNestedTo,
 * GotoNested and RewindNested, with positions that include the part's delay, while Play, Pause,
 * Restart, Complete and Kill refuse nested tweens. Callbacks may kill the tween, so _active is
 * tested again before work goes on after them.
 */
#include "engine/Motion/Tweening/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/Loop/Time.h"
#include "engine/Motion/Tweening/Easing.h"
#include "engine/Scene/SceneObject.h"

namespace Engine::Tweening {

namespace {
// Time sums of float frame steps fall short of a cycle end by rounding; within this many
// seconds of its end a cycle counts as finished.
constexpr double kEndTolerance = 1e-5;
}  // namespace

Tween::Tween(float duration) : _duration(std::max(0.0f, duration)), _createdFrame(Time::frameCount()) {}

Tween::~Tween() = default;

std::shared_ptr<Tween> Tween::SetEase(Ease ease) {
    _ease = ease;
    // A custom curve outranks _ease in Eased, so it must be cleared for the new choice to count.
    _customEase = nullptr;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetEase(EaseCurve curve) {
    _customEase = std::move(curve);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetDelay(float seconds) {
    _delay = std::max(0.0f, seconds);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetLoops(int loops, LoopType loopType) {
    // Negative counts are stored as -1 for endless, and 0 becomes 1.
    _loops = loops < 0 ? -1 : std::max(1, loops);
    if (_nested && _loops < 0) {
        _loops = 1;
    }
    _loopType = loopType;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetUpdate(bool ignoreTimeScale) {
    _ignoreTimeScale = ignoreTimeScale;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetLink(SceneObject& object) {
    // An empty _link alone can't tell a destroyed object from a link that was not set; the flag
    // does.
    _hasLink = true;
    _link = Ref<SceneObject>(&object);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetTarget(Object& object) {
    _hasTarget = true;
    _target = Ref<Object>(&object);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return shared_from_this();
}

#define ZELVANE_TWEEN_CALLBACK_SETTER(Name, field)               \
    std::shared_ptr<Tween> Tween::Name(TweenCallback callback) { \
        field = std::move(callback);                             \
        return shared_from_this();                               \
    }
ZELVANE_TWEEN_CALLBACK_SETTER(OnStart, _onStart)
ZELVANE_TWEEN_CALLBACK_SETTER(OnPlay, _onPlay)
ZELVANE_TWEEN_CALLBACK_SETTER(OnPause, _onPause)
ZELVANE_TWEEN_CALLBACK_SETTER(OnUpdate, _onUpdate)
ZELVANE_TWEEN_CALLBACK_SETTER(OnStepComplete, _onStepComplete)
ZELVANE_TWEEN_CALLBACK_SETTER(OnComplete, _onComplete)
ZELVANE_TWEEN_CALLBACK_SETTER(OnKill, _onKill)
#undef ZELVANE_TWEEN_CALLBACK_SETTER

void Tween::KeepUntilKilled(std::shared_ptr<void> resource) {
    // After the kill ReleaseKept has already run, so a resource added then would be held until the
    // tween itself is destroyed.
    if (_active) {
        _kept.push_back(std::move(resource));
    }
}

void Tween::Play() {
    if (!_active || _nested || _complete || _playing) {
        return;
    }
    _playing = true;
    // During the delay nothing fires here, because Advance calls _onPlay when the delay ends.
    if (_delayDone) {
        Fire(_onPlay);
    }
}

void Tween::Pause() {
    if (!_active || _nested || !_playing) {
        return;
    }
    _playing = false;
    Fire(_onPause);
}

void Tween::TogglePause() {
    if (_playing) {
        Pause();
    } else {
        Play();
    }
}

void Tween::Restart() {
    if (!_active || _nested) {
        return;
    }
    _complete = false;
    _completedLoops = 0;
    _elapsed = 0.0;
    _delayElapsed = 0.0;
    _delayDone = false;
    _position = 0.0;
    _playing = true;
    // A tween that hasn't started has nothing to put back. _started stays true, so Startup and
    // _onStart don't run a second time, though the delay does.
    if (_started) {
        OnRewind();
        Apply(0.0f, false);
    }
}

void Tween::Complete() {
    if (!_active || _nested || _complete) {
        return;
    }
    StartIfNeeded();
    if (!_active) {
        return;
    }
    if (!_delayDone) {
        _delayDone = true;
        _delayElapsed = _delay;
        Fire(_onPlay);
        if (!_active) {
            return;
        }
    }
    // An endless tween finishes with its current cycle. With Yoyo the count decides where it
    // lands: 3 loops end on cycle 2, going forwards, and 2 loops end on cycle 1, back at the
    // start.
    const int lastCycle = _loops > 0 ? _loops - 1 : _completedLoops;
    RenderCycle(_duration, lastCycle);
    if (!_active) {
        return;
    }
    _completedLoops = lastCycle + 1;
    _elapsed = static_cast<double>(_duration) * _completedLoops;
    Fire(_onUpdate);
    if (!_active) {
        return;
    }
    FinishCompletion();
}

void Tween::Kill(bool complete) {
    if (!_active || _nested) {
        return;
    }
    if (complete && !_complete) {
        Complete();
        if (!_active) {
            return;
        }
    }
    // Cleared before the callbacks, so a Kill from inside them returns at once.
    _active = false;
    _playing = false;
    OnKilled();
    Fire(_onKill);
    ReleaseKept();
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) {
        return _duration;
    }
    if (_loops < 0) {
        return std::numeric_limits<float>::infinity();
    }
    return _duration * static_cast<float>(_loops);
}

float Tween::Eased(float fraction) const {
    return _customEase ? _customEase(fraction) : Easing::Evaluate(_ease, fraction);
}

void Tween::Fire(const TweenCallback& callback) {
    if (callback) {
        // A copy: the callback may replace itself.
        auto call = callback;
        call();
    }
}

void Tween::StartIfNeeded() {
    if (_started) {
        return;
    }
    // Set first, so that a Complete called from _onStart doesn't start the tween again.
    _started = true;
    Startup();
    Fire(_onStart);
}

void Tween::RenderCycle(double cycleTime, int cycle) {
    const bool backwards = _loopType == LoopType::Yoyo && cycle % 2 == 1;
    const double clamped = std::clamp(cycleTime, 0.0, static_cast<double>(_duration));
    // With duration 2, a backwards cycle at 0.5 s applies time 1.5.
    const double time = backwards ? _duration - clamped : clamped;
    Apply(static_cast<float>(time), backwards);
}

void Tween::FinishCompletion() {
    _complete = true;
    _playing = false;
    Fire(_onComplete);
    // Without auto-kill the tween stays active, so Restart can play it again. A nested part stays
    // active too, for its sequence to rewind.
    if (_active && _autoKill && !_nested) {
        _active = false;
        OnKilled();
        Fire(_onKill);
        ReleaseKept();
    }
}

void Tween::ReleaseKept() {
    // Moved out first, so that a resource whose destructor reaches back to this tween finds an
    // empty list.
    auto kept = std::move(_kept);
    _kept.clear();
}

void Tween::Advance(double deltaTime) {
    if (!_active || _complete) {
        return;
    }
    if (!_delayDone) {
        _delayElapsed += deltaTime;
        if (_delayElapsed + kEndTolerance < _delay) {
            return;
        }
        // Time beyond the delay goes into the first cycle: 0.6 s against a delay of 0.5 leaves
        // 0.1.
        deltaTime = std::max(0.0, _delayElapsed - _delay);
        _delayElapsed = _delay;
        _delayDone = true;
        StartIfNeeded();
        if (!_active) {
            return;
        }
        Fire(_onPlay);
        if (!_active) {
            return;
        }
    }
    _elapsed += deltaTime;
    // One step may cover several cycles: with duration 1 and 4 loops, 2.5 s finishes cycles 0 and
    // 1, fires _onStepComplete for each, then renders cycle 2 at 0.5.
    for (;;) {
        const bool last = _loops > 0 && _completedLoops >= _loops - 1;
        const double cycleStart = static_cast<double>(_completedLoops) * _duration;
        const double cycleEnd = cycleStart + _duration;
        // A zero-length cycle ends in the advance that reaches it: one cycle per advance.
        if (_duration > 0.0f && _elapsed + kEndTolerance < cycleEnd) {
            RenderCycle(_elapsed - cycleStart, _completedLoops);
            break;
        }
        // The exact end is shown before the step callback, however far the time overshot.
        RenderCycle(_duration, _completedLoops);
        if (!_active) {
            return;
        }
        ++_completedLoops;
        if (last) {
            _elapsed = cycleEnd;
            Fire(_onUpdate);
            if (!_active) {
                return;
            }
            Fire(_onStepComplete);
            if (!_active) {
                return;
            }
            FinishCompletion();
            return;
        }
        Fire(_onStepComplete);
        if (!_active) {
            return;
        }
        OnCycleBegin(_loopType == LoopType::Yoyo && _completedLoops % 2 == 1);
        if (!_active) {
            return;
        }
        // Leaves the loop after one cycle; an endless tween of zero length would otherwise spin
        // here for ever.
        if (_duration <= 0.0f) {
            _elapsed = static_cast<double>(_completedLoops) * _duration;
            break;
        }
    }
    Fire(_onUpdate);
}

double Tween::FullDuration() const {
    // The delay counts once: 0.5 s of delay and 3 loops of 2 s make 6.5.
    return static_cast<double>(_delay) + static_cast<double>(_duration) * std::max(1, _loops);
}

void Tween::AdvanceNestedTo(double position) {
    if (position <= _position) {
        return;
    }
    // Advance expects a step, so the absolute position becomes the distance from the last one.
    const double step = position - _position;
    _position = position;
    Advance(step);
}

void Tween::GotoNested(double position) {
    if (!_started) {
        return;
    }
    _position = position;
    const double played = position - _delay;
    // Back inside the delay, the start is shown and the delay is left partly spent, so a later
    // advance waits out the rest.
    if (played < 0.0) {
        _delayDone = false;
        _delayElapsed = std::max(0.0, position);
        _elapsed = 0.0;
        _completedLoops = 0;
        _complete = false;
        RenderCycle(0.0, 0);
        return;
    }
    _delayDone = true;
    _delayElapsed = _delay;
    const int loops = std::max(1, _loops);
    const double full = static_cast<double>(_duration) * loops;
    int cycle = loops - 1;
    double cycleTime = _duration;
    // With duration 2 and 3 loops, 4.5 s played is cycle 2 at 0.5 s. At the full 6 s the division
    // would give cycle 3, so the end of the last cycle set above stands.
    if (_duration > 0.0f && played + kEndTolerance < full) {
        cycle = std::min(static_cast<int>(std::floor(played / _duration)), loops - 1);
        cycleTime = played - static_cast<double>(cycle) * _duration;
    }
    _elapsed = std::min(played, full);
    _complete = played + kEndTolerance >= full;
    _completedLoops = _complete ? loops : cycle;
    RenderCycle(cycleTime, cycle);
}

void Tween::RewindNested() {
    _position = 0.0;
    _elapsed = 0.0;
    _delayElapsed = 0.0;
    _delayDone = false;
    _completedLoops = 0;
    _complete = false;
    if (_started) {
        // Runs before the render, so that a nested sequence has reset its parts when time zero is
        // applied.
        OnRewind();
        RenderCycle(0.0, 0);
    }
}

void Tween::MarkNested() {
    _nested = true;
    _playing = true;
    if (_loops < 0) {
        _loops = 1;
    }
}

bool Tween::LinkBroken() const {
    return (_hasLink && !_link) || (_hasTarget && !_target);
}

}  // namespace Engine::Tweening
