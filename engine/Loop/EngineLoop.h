#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Loop/IClock.h"

namespace Engine {

// Drives the process-wide world one frame at a time. Only one exists at a time.
// Constructing one resets the world (destroys every scene at once, resets Time, the task
// scheduler and the Application flags); destroying it tears the world down again.
class EngineLoop {
public:
    using Hook = std::function<void()>;

    // Defaults to a SimulatedClock with 1/60 s frames.
    explicit EngineLoop(std::shared_ptr<IClock> clock = nullptr);
    ~EngineLoop();
    EngineLoop(const EngineLoop&) = delete;
    EngineLoop& operator=(const EngineLoop&) = delete;

    // The loop alive now, or null.
    static EngineLoop* Current();

    // Runs one frame.
    void Step();
    void RunFrames(int count);

    // Run in each fixed step after the FixedUpdate tasks (the physics step). Hooks run in
    // adding order; a handle removes one, also from inside a hook.
    std::uint64_t AddFixedStepHook(Hook hook);
    void RemoveFixedStepHook(std::uint64_t handle);
    // Run in each fixed step after the fixed-step hooks (trigger callbacks).
    std::uint64_t AddTriggerDispatchHook(Hook hook);
    void RemoveTriggerDispatchHook(std::uint64_t handle);

    // The render phase, run at the end of every frame while set (null: nothing is drawn,
    // which costs headless runs nothing).
    void SetRenderHook(Hook hook) { _renderHook = std::move(hook); }

    IClock& clock() const { return *_clock; }
    // Fixed steps run since the loop started.
    std::int64_t fixedStepCount() const noexcept { return _fixedStepCount; }

private:
    struct HookList {
        std::vector<std::pair<std::uint64_t, Hook>> hooks;
        void Run();
    };

    void ResetWorld();
    void AdvanceTime();
    void RunFixedSteps();

    std::shared_ptr<IClock> _clock;
    HookList _fixedStepHooks;
    HookList _triggerHooks;
    Hook _renderHook;
    std::uint64_t _nextHookHandle = 1;
    std::int64_t _lastNow = 0;
    std::int64_t _fixedStepCount = 0;
};

}  // namespace Engine
