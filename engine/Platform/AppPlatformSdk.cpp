/*
 * Simulates an SDK whose dependency check ends some frames after the call, and whose application
 * object is made on demand. Both work on one process-wide state: the controls write the planned
 * outcome there, and the check copies it into a coroutine when it starts. Changing a control
 * therefore affects later checks, not one already waiting.
 */
#include "engine/Platform/AppPlatformSdk.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/Core/Exception.h"
#include "engine/Tasks/Tasks.h"

namespace Engine {
namespace {

struct AppPlatformSdkState {
    AppPlatformSdk::DependencyStatus answer = AppPlatformSdk::DependencyStatus::Available;
    int answerFrames = 1;
    std::string throwMessage;
    std::unique_ptr<AppPlatformSdk::App> defaultInstance;
    int checkCalls = 0;
    int defaultInstanceCalls = 0;
};

AppPlatformSdkState& State() {
    static AppPlatformSdkState state;
    return state;
}

// The parameters are taken by value because they must outlive the call: the coroutine keeps its
// own copies while it is suspended, even if Reset replaces the state.
Task<AppPlatformSdk::DependencyStatus> Answer(AppPlatformSdk::DependencyStatus status, int frames,
                                              std::string throwMessage) {
    for (int frame = 0; frame < frames; ++frame) {
        co_await Tasks::NextFrame();
    }
    // Thrown after the wait, so the failure reaches whoever awaits the task, not the caller of
    // CheckAndFixDependenciesAsync. A message takes precedence over the status.
    if (!throwMessage.empty()) {
        throw InvalidOperationException(throwMessage);
    }
    co_return status;
}

}  // namespace

Task<AppPlatformSdk::DependencyStatus> AppPlatformSdk::CheckAndFixDependenciesAsync() {
    AppPlatformSdkState& state = State();
    ++state.checkCalls;
    return Answer(state.answer, state.answerFrames, state.throwMessage);
}

AppPlatformSdk::App& AppPlatformSdk::DefaultInstance() {
    AppPlatformSdkState& state = State();
    ++state.defaultInstanceCalls;
    // The state owns the object, so the returned reference stays valid until Reset; repeated calls
    // are counted but return the same object.
    if (!state.defaultInstance) {
        state.defaultInstance = std::make_unique<App>(App{"[DEFAULT]"});
    }
    return *state.defaultInstance;
}

void AppPlatformSdk::Reset() {
    // This also destroys the default instance, so references to it must not be kept across a
    // Reset. The call counts return to 0.
    State() = AppPlatformSdkState{};
}

void AppPlatformSdk::SetDependencyAnswer(DependencyStatus status, int frames) {
    State().answer = status;
    // A count of 0 or below becomes 1, so the answer takes at least one frame and callers cannot
    // rely on an immediate result.
    State().answerFrames = std::max(frames, 1);
}

void AppPlatformSdk::SetDependencyCheckThrows(std::string message) {
    State().throwMessage = std::move(message);
}

int AppPlatformSdk::CheckCallCount() {
    return State().checkCalls;
}

int AppPlatformSdk::DefaultInstanceCallCount() {
    return State().defaultInstanceCalls;
}

bool AppPlatformSdk::HasDefaultInstance() {
    // Looks without creating or counting, unlike DefaultInstance.
    return State().defaultInstance != nullptr;
}

const char* ToString(AppPlatformSdk::DependencyStatus status) {
    switch (status) {
        case AppPlatformSdk::DependencyStatus::Available:
            return "Available";
        case AppPlatformSdk::DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case AppPlatformSdk::DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case AppPlatformSdk::DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case AppPlatformSdk::DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case AppPlatformSdk::DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case AppPlatformSdk::DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case AppPlatformSdk::DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

}  // namespace Engine
