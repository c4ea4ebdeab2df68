#include "engine/Loop/EngineLoop.h"

#include "engine/DI/ProjectContext.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Exception.h"
#include "engine/Input/Input.h"
#include "engine/Loop/Application.h"
#include "engine/Loop/SimulatedClock.h"
#include "engine/Loop/Time.h"
#include "engine/Platform/AppPlatformSdk.h"
#include "engine/Platform/SocialSdk.h"
#include "engine/Rendering/RenderSettings.h"
#include "engine/Rendering/Shader.h"
#include "engine/Scene/SceneWorld.h"

#include "engine/Tasks/TaskScheduler.h"

namespace Engine {
namespace {

constexpr double kNanosecondsPerSecond = 1e9;
constexpr int kMaxFixedStepsPerFrame = 8;

EngineLoop* gCurrent = nullptr;

// Game time is kept in whole nanoseconds so the fixed-step accumulator counts exact ticks:
// 60 frames of 1/60 s make exactly one second and fifty 0.02 s steps.
struct Clocks {
    std::int64_t unscaledTime = 0;
    std::int64_t gameTime = 0;
    std::int64_t fixedTime = 0;
};
Clocks gClocks;

std::int64_t ToNanoseconds(double seconds) {
    return std::llround(seconds * kNanosecondsPerSecond);
}
float ToSeconds(std::int64_t nanoseconds) {
    return static_cast<float>(static_cast<double>(nanoseconds) / kNanosecondsPerSecond);
}

void RunTasks(Tasks::PlayerLoopTiming timing) {
    SceneWorld::Guarded([&] { Tasks::TaskScheduler::Main().RunPhase(timing); });
}

}  // namespace

void EngineLoop::HookList::Run() {
    // Runs the hooks present when the run began, in handle order, without copying the list:
    // a hook removed by an earlier hook of this run does not run, and one added during the
    // run waits for the next. Handles only grow and are appended, so the list stays sorted.
    // The running hook is moved out of its slot while it runs, so a hook that removes
    // itself is destroyed after its call returns, not during it.
    if (hooks.empty()) {
        return;
    }
    const std::uint64_t newest = hooks.back().first;
    std::uint64_t last = 0;
    while (true) {
        auto next = std::upper_bound(hooks.begin(), hooks.end(), last,
                                     [](std::uint64_t handle, const auto& h) { return handle < h.first; });
        if (next == hooks.end() || next->first > newest) {
            return;
        }
        last = next->first;
        Hook running = std::move(next->second);
        SceneWorld::Guarded([&] { running(); });
        auto slot = std::lower_bound(hooks.begin(), hooks.end(), last,
                                     [](const auto& h, std::uint64_t handle) { return h.first < handle; });
        if (slot != hooks.end() && slot->first == last) {
            slot->second = std::move(running);
        }
    }
}

EngineLoop::EngineLoop(std::shared_ptr<IClock> clock)
    : _clock(clock ? std::move(clock) : std::make_shared<SimulatedClock>()) {
    if (gCurrent != nullptr) {
        throw InvalidOperationException("EngineLoop: another loop is alive; only one may exist at a time");
    }
    gCurrent = this;
    ResetWorld();
    Application::SetPlaying(true);
    _lastNow = _clock->NowNanoseconds();
}

EngineLoop::~EngineLoop() {
    ResetWorld();
    Application::SetPlaying(false);
    gCurrent = nullptr;
}

EngineLoop* EngineLoop::Current() {
    return gCurrent;
}

void EngineLoop::ResetWorld() {
    // Application-scope services go first: they may still hold scene objects.
    DI::ProjectContext::Reset();
    SceneWorld::Instance().Reset();
    Tasks::TaskScheduler::Main().Clear();
    Input::Reset();
    AudioSystem::Reset();
    Shader::ResetGlobals();
    RenderSettings::Reset();
    SocialSdk::Reset();
    AppPlatformSdk::Reset();
    Time::state() = Time::State{};
    gClocks = Clocks{};
    Application::Reset();
}

void EngineLoop::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Step();
    }
}

// One frame, in this order:
//   1 frame count + 1; times advanced from the clock
//   2 pending Start calls of components enabled since the last frame
//   3 zero or more fixed steps by accumulator (at most 8), each: component FixedUpdates,
//     FixedUpdate tasks, the fixed-step hooks (physics), the trigger dispatch hooks
//   4 component Updates
//   5 Update tasks
//   6 component LateUpdates
//   7 LateUpdate tasks
//   8 deferred Destroy()s, then scene load/unload completion
//   9 the render phase, when a renderer is attached
void EngineLoop::Step() {
    SceneWorld& world = SceneWorld::Instance();
    AdvanceTime();  // 1
    world.ApplyFrameCount(Time::frameCount());
    world.RunPendingStarts();                       // 2
    RunFixedSteps();                                // 3
    world.RunPass(SceneWorld::Pass::Update);        // 4
    RunTasks(Tasks::PlayerLoopTiming::Update);      // 5
    world.RunPass(SceneWorld::Pass::LateUpdate);    // 6
    RunTasks(Tasks::PlayerLoopTiming::LateUpdate);  // 7
    world.RunDeferredDestroys();                    // 8
    world.CompleteSceneOperations();
    if (_renderHook) {
        SceneWorld::Guarded(_renderHook);  // 9
    }
}

void EngineLoop::AdvanceTime() {
    Time::State& time = Time::state();
    _clock->BeginFrame();
    const std::int64_t now = _clock->NowNanoseconds();
    const std::int64_t raw = std::max<std::int64_t>(0, now - _lastNow);
    _lastNow = now;
    const std::int64_t clamped = std::min(raw, ToNanoseconds(time.maximumDeltaTime));
    const std::int64_t scaled =
        time.timeScale == 1.0f ? clamped : std::llround(static_cast<double>(clamped) * time.timeScale);

    gClocks.unscaledTime += raw;
    gClocks.gameTime += scaled;
    time.frameCount += 1;
    time.unscaledDeltaTime = ToSeconds(raw);
    time.unscaledTime = ToSeconds(gClocks.unscaledTime);
    time.deltaTime = ToSeconds(scaled);
    time.time = ToSeconds(gClocks.gameTime);
    time.realtimeSinceStartup = static_cast<double>(now) / kNanosecondsPerSecond;
}

void EngineLoop::RunFixedSteps() {
    Time::State& time = Time::state();
    SceneWorld& world = SceneWorld::Instance();
    const std::int64_t step = std::max<std::int64_t>(1, ToNanoseconds(time.fixedDeltaTime));
    const float frameTime = time.time;
    const float frameDelta = time.deltaTime;
    int steps = 0;
    while (gClocks.fixedTime + step <= gClocks.gameTime && steps < kMaxFixedStepsPerFrame) {
        gClocks.fixedTime += step;
        ++steps;
        ++_fixedStepCount;
        time.fixedTime = ToSeconds(gClocks.fixedTime);
        time.time = time.fixedTime;
        time.deltaTime = time.fixedDeltaTime;
        time.inFixedTimeStep = true;
        world.RunPass(SceneWorld::Pass::FixedUpdate);
        RunTasks(Tasks::PlayerLoopTiming::FixedUpdate);
        _fixedStepHooks.Run();
        _triggerHooks.Run();
        time.inFixedTimeStep = false;
    }
    // Past the cap the remaining backlog is dropped (keeping the phase within a step), so a
    // long stall does not make every following frame run the maximum.
    if (gClocks.gameTime - gClocks.fixedTime >= step) {
        gClocks.fixedTime = gClocks.gameTime - (gClocks.gameTime - gClocks.fixedTime) % step;
    }
    time.time = frameTime;
    time.deltaTime = frameDelta;
}

std::uint64_t EngineLoop::AddFixedStepHook(Hook hook) {
    const std::uint64_t handle = _nextHookHandle++;
    _fixedStepHooks.hooks.emplace_back(handle, std::move(hook));
    return handle;
}

void EngineLoop::RemoveFixedStepHook(std::uint64_t handle) {
    std::erase_if(_fixedStepHooks.hooks, [&](const auto& h) { return h.first == handle; });
}

std::uint64_t EngineLoop::AddTriggerDispatchHook(Hook hook) {
    const std::uint64_t handle = _nextHookHandle++;
    _triggerHooks.hooks.emplace_back(handle, std::move(hook));
    return handle;
}

void EngineLoop::RemoveTriggerDispatchHook(std::uint64_t handle) {
    std::erase_if(_triggerHooks.hooks, [&](const auto& h) { return h.first == handle; });
}

}  // namespace Engine
