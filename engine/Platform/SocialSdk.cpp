/*
 * Simulates an SDK start-up that completes on a later frame. Init copies the planned outcome and
 * the current generation into a coroutine, which later sets the initialised flag and calls back.
 * The controls change the shared state, so they affect Init calls made afterwards; RaiseVisibility
 * uses the callback stored by Init.
 */
#include "engine/Platform/SocialSdk.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/Core/Exception.h"
#include "engine/Tasks/Tasks.h"

namespace Engine {
namespace {

struct SocialSdkState {
    bool initialized = false;
    bool initSucceeds = true;
    int initFrames = 1;
    std::string initThrowMessage;
    SocialSdk::VisibilityCallback visibilityCallback;
    int initCalls = 0;
    int activateAppCalls = 0;
    // Bumped by Reset so that a completion still waiting from before does nothing.
    std::uint64_t generation = 0;
};

SocialSdkState& State() {
    static SocialSdkState state;
    return state;
}

Task<> CompleteInitLater(SocialSdk::InitCompleteCallback onInitComplete, int frames, bool succeeds,
                         std::uint64_t generation) {
    for (int frame = 0; frame < frames; ++frame) {
        co_await Tasks::NextFrame();
    }
    // An Init started at generation 0 and followed by a Reset finds 1 here, and neither changes
    // the new state nor calls back.
    if (State().generation != generation) {
        co_return;
    }
    // Set before the callback runs, so that the callback can read the outcome through
    // IsInitialized. This also overwrites a value given to SetInitialized during the wait.
    State().initialized = succeeds;
    if (onInitComplete) {
        onInitComplete();
    }
}

}  // namespace

bool SocialSdk::IsInitialized() {
    return State().initialized;
}

void SocialSdk::Init(InitCompleteCallback onInitComplete, VisibilityCallback onVisibilityChanged) {
    SocialSdkState& state = State();
    ++state.initCalls;
    // The call is already counted, but a throw here leaves the former visibility callback in place
    // and schedules no completion.
    if (!state.initThrowMessage.empty()) {
        throw InvalidOperationException(state.initThrowMessage);
    }
    state.visibilityCallback = std::move(onVisibilityChanged);
    // A callback that throws is the caller's fault: the forgotten task reports it.
    CompleteInitLater(std::move(onInitComplete), state.initFrames, state.initSucceeds, state.generation)
        .Forget();
}

void SocialSdk::ActivateApp() {
    // Only counts; it does not require a completed Init.
    ++State().activateAppCalls;
}

void SocialSdk::Reset() {
    // The generation is read before the state is replaced and written back after, since a fresh
    // state would restart at 0 and match older completions.
    const std::uint64_t generation = State().generation + 1;
    State() = SocialSdkState{};
    State().generation = generation;
}

void SocialSdk::SetInitialized(bool initialized) {
    State().initialized = initialized;
}

void SocialSdk::SetInitOutcome(bool succeeds, int frames) {
    // At least one frame, so onInitComplete does not run inside Init itself.
    State().initSucceeds = succeeds;
    State().initFrames = std::max(frames, 1);
}

void SocialSdk::SetInitThrows(std::string message) {
    State().initThrowMessage = std::move(message);
}

void SocialSdk::RaiseVisibility(bool isGameShown) {
    // A copy: the callback may call Init again.
    SocialSdk::VisibilityCallback callback = State().visibilityCallback;
    if (callback) {
        callback(isGameShown);
    }
}

int SocialSdk::InitCallCount() {
    return State().initCalls;
}

int SocialSdk::ActivateAppCallCount() {
    return State().activateAppCalls;
}

}  // namespace Engine
