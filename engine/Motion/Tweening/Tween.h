#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Motion/Tweening/Ease.h"
#include "engine/Motion/Tweening/LoopType.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Engine::Tweening {

class Sequence;
class TweenManager;

using TweenCallback = std::function<void()>;
using EaseCurve = std::function<float(float)>;

// A timed animation run by the tween engine once per frame (in the Update phase of the
// task scheduler), on scaled time unless SetUpdate(true) asks for unscaled time.
//
// Timeline: an optional delay, then `loops` cycles of `duration` seconds each (-1: endless).
// A new tween plays by itself: it is first advanced in the frame after the one it was made
// in. Its start values are read when it starts (after the delay). Callbacks:
//   OnStart        once, when the tween first starts (start values read just before);
//   OnPlay         when it starts, and each time it resumes from a pause or is restarted;
//   OnUpdate       after each advance that changed its values;
//   OnStepComplete at the end of every cycle;
//   OnComplete     when the last cycle ends (or Complete is called);
//   OnKill         when it is killed, also right after completing (auto-kill).
// Setting a callback replaces the one set before; the getters let a caller chain them.
//
// The engine owns a running tween; a caller's shared_ptr only keeps the object readable.
// Every control on a killed tween is ignored. Awaiting and cancellation: TweenTasks.h. A tween added to a
// Sequence is driven by it and ignores its own Play/Pause/Kill/Complete; endless loops there count as one.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween();

    // ---- settings (before the tween starts, unless stated) ----
    std::shared_ptr<Tween> SetEase(Ease ease);
    // A custom curve from time fraction to eased fraction.
    std::shared_ptr<Tween> SetEase(EaseCurve curve);
    std::shared_ptr<Tween> SetDelay(float seconds);
    // loops: number of cycles, -1 for endless; 0 counts as 1.
    std::shared_ptr<Tween> SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // true: advanced by the unscaled frame time (runs while the time scale is 0).
    std::shared_ptr<Tween> SetUpdate(bool ignoreTimeScale);
    // Kills the tween (without completing it) once the object is destroyed.
    std::shared_ptr<Tween> SetLink(SceneObject& object);
    // The object this tween animates: the tween is killed (not completed) once it is destroyed.
    std::shared_ptr<Tween> SetTarget(Object& object);
    // false keeps a completed tween alive (it can be restarted) until killed.
    std::shared_ptr<Tween> SetAutoKill(bool autoKill);

    std::shared_ptr<Tween> OnStart(TweenCallback callback);
    std::shared_ptr<Tween> OnPlay(TweenCallback callback);
    std::shared_ptr<Tween> OnPause(TweenCallback callback);
    std::shared_ptr<Tween> OnUpdate(TweenCallback callback);
    std::shared_ptr<Tween> OnStepComplete(TweenCallback callback);
    std::shared_ptr<Tween> OnComplete(TweenCallback callback);
    std::shared_ptr<Tween> OnKill(TweenCallback callback);
    const TweenCallback& onStart() const { return _onStart; }
    const TweenCallback& onPlay() const { return _onPlay; }
    const TweenCallback& onPause() const { return _onPause; }
    const TweenCallback& onUpdate() const { return _onUpdate; }
    const TweenCallback& onStepComplete() const { return _onStepComplete; }
    const TweenCallback& onComplete() const { return _onComplete; }
    const TweenCallback& onKill() const { return _onKill; }

    // Keeps a resource (a cancellation registration, say) alive until the tween is killed.
    void KeepUntilKilled(std::shared_ptr<void> resource);

    // ---- control ----
    void Play();
    void Pause();
    void TogglePause();
    // From the beginning (delay included); start values are not read again.
    void Restart();
    // Jumps to the end state (the end of the last cycle; of the current one when endless),
    // running OnComplete (and the callbacks of a sequence's remaining parts).
    void Complete();
    // Stops the tween for good; with complete true it first jumps to the end as Complete does.
    void Kill(bool complete = false);

    // ---- state ----
    bool IsActive() const noexcept { return _active; }
    bool IsPlaying() const noexcept { return _active && _playing && !_complete; }
    bool IsComplete() const noexcept { return _complete; }
    bool HasStarted() const noexcept { return _started; }
    bool IsNested() const noexcept { return _nested; }
    bool isIndependentUpdate() const noexcept { return _ignoreTimeScale; }
    Ease ease() const noexcept { return _ease; }
    LoopType loopType() const noexcept { return _loopType; }
    int Loops() const noexcept { return _loops; }
    int CompletedLoops() const noexcept { return _completedLoops; }
    float Delay() const noexcept { return _delay; }
    // One cycle, or every cycle (infinity when endless), without the delay.
    float Duration(bool includeLoops = true) const;
    // Time played after the delay, over all cycles.
    float Elapsed() const noexcept { return static_cast<float>(_elapsed); }

protected:
    explicit Tween(float duration);

    // Reads the start values; called once, when the tween first starts.
    virtual void Startup() = 0;
    // Shows the state at `time` seconds into the cycle (0..duration, after yoyo mirroring).
    // backwards: the cycle plays in reverse.
    virtual void Apply(float time, bool backwards) = 0;
    // A new cycle begins (not the first).
    virtual void OnCycleBegin(bool backwards) { static_cast<void>(backwards); }
    // Forgets the progress of a restart: the state returns to the beginning.
    virtual void OnRewind() {}
    // The tween was killed.
    virtual void OnKilled() {}

    // The eased time fraction of a cycle fraction.
    float Eased(float fraction) const;
    float duration() const noexcept { return _duration; }
    // Default easing of this kind of tween.
    void SetDefaultEase(Ease ease) { _ease = ease; }
    void SetDurationInternal(float duration) { _duration = duration; }

private:
    friend class Sequence;
    friend class TweenManager;

    // Time advance with callbacks; the core of the engine.
    void Advance(double deltaTime);
    // Brings a nested tween to `position` (delay included) in its parent's time.
    void AdvanceNestedTo(double position);
    // Shows a nested tween's state at `position` without callbacks (a parent playing backwards).
    void GotoNested(double position);
    void RewindNested();
    // Delay plus every cycle; for nested tweens, whose loops are finite.
    double FullDuration() const;
    void StartIfNeeded();
    void RenderCycle(double cycleTime, int cycle);
    void FinishCompletion();
    void Fire(const TweenCallback& callback);
    void MarkNested();
    void ReleaseKept();
    bool LinkBroken() const;

    float _duration;
    float _delay = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    EaseCurve _customEase;
    bool _ignoreTimeScale = false;
    bool _autoKill = true;
    bool _hasLink = false;
    Ref<SceneObject> _link;
    bool _hasTarget = false;
    Ref<Object> _target;

    bool _active = true;
    bool _playing = true;
    bool _complete = false;
    bool _started = false;
    bool _delayDone = false;
    bool _nested = false;
    int _createdFrame = 0;
    int _completedLoops = 0;
    double _delayElapsed = 0.0;
    double _elapsed = 0.0;
    // Delay plus elapsed time, for nested tweens driven by position.
    double _position = 0.0;

    std::vector<std::shared_ptr<void>> _kept;
    TweenCallback _onStart, _onPlay, _onPause, _onUpdate, _onStepComplete, _onComplete, _onKill;
};

}  // namespace Engine::Tweening
