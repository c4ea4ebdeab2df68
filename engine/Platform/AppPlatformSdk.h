#pragma once

#include <string>

#include "engine/Tasks/Task.h"

namespace Engine {

// Stand-in for the platform's app-platform SDK: its asynchronous dependency check and its
// default application object, with controls for tests. Headless default: the check answers
// Available one frame later. Process-wide; reset (controls included) by EngineLoop
// construction. Main thread only: the answer arrives in the frame loop's Update phase.
class AppPlatformSdk {
public:
    static constexpr const char* Name = "app-platform SDK";

    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailablePermission,
        UnavailableUpdateRequired,
        UnavailableUpdating,
        UnavailableOther,
    };

    // The SDK's application object.
    struct App {
        std::string Name;
    };

    AppPlatformSdk() = delete;

    // Checks (and would fix) what the SDK needs on the device; answers on a later frame.
    static Task<DependencyStatus> CheckAndFixDependenciesAsync();
    // Made on first use.
    static App& DefaultInstance();

    // Test controls.
    static void Reset();
    // How later checks end: `status` after `frames` frames (at least 1).
    static void SetDependencyAnswer(DependencyStatus status, int frames = 1);
    // Later checks fault with Engine::InvalidOperationException with this message; empty: they answer.
    static void SetDependencyCheckThrows(std::string message);
    static int CheckCallCount();
    static int DefaultInstanceCallCount();
    static bool HasDefaultInstance();
};

// The status's name ("Available", "UnavailableMissing", ...).
const char* ToString(AppPlatformSdk::DependencyStatus status);

}  // namespace Engine
