#pragma once

#include <functional>
#include <string>

namespace Engine {

// Stand-in for the platform's social SDK: the three calls the game makes at start-up, and
// controls for tests. Headless default: not initialised; Init succeeds one frame later.
// Process-wide; reset (controls included) by EngineLoop construction. Main thread only.
class SocialSdk {
public:
    using InitCompleteCallback = std::function<void()>;
    // Told whether the game is shown (false while the SDK's own screens hide it).
    using VisibilityCallback = std::function<void(bool isGameShown)>;

    SocialSdk() = delete;

    static bool IsInitialized();
    // Starts initialising. onInitComplete runs on a later frame whether it worked or not
    // (read IsInitialized there); onVisibilityChanged is kept for later visibility changes.
    static void Init(InitCompleteCallback onInitComplete, VisibilityCallback onVisibilityChanged);
    static void ActivateApp();

    // Test controls.
    static void Reset();
    static void SetInitialized(bool initialized);
    // How later Init calls end: after `frames` frames (at least 1), initialised or not.
    static void SetInitOutcome(bool succeeds, int frames = 1);
    // Later Init calls throw Engine::InvalidOperationException with this message; empty: no throw.
    static void SetInitThrows(std::string message);
    // Calls the visibility callback of the last Init (nothing before any Init).
    static void RaiseVisibility(bool isGameShown);
    static int InitCallCount();
    static int ActivateAppCallCount();
};

}  // namespace Engine
