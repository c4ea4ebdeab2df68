#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

class EngineLoop;

// The running program as the world sees it: flags, the persistent data folder, the
// version text, the target frame rate, and pause, focus and quit notifications.
// Reset by EngineLoop construction (handlers included).
class Application {
public:
    Application() = delete;

    static constexpr const char* kDefaultVersion = "0.1.0";

    // True while an EngineLoop exists.
    static bool isPlaying();
    static bool isEditor();
    static void SetIsEditor(bool value);
    static bool isDebugBuild();
    static void SetIsDebugBuild(bool value);

    // The folder for player data; empty until set by the host or the test engine.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Set by the host when the data folder cannot be written (read-only, full, not creatable):
    // the stores then keep their changes in memory and try no writes, so the one report the
    // host made stays the only one. False by default.
    static bool persistentDataReadOnly();
    static void SetPersistentDataReadOnly(bool readOnly);
    static const std::string& version();
    static void SetVersion(std::string version);
    // Frames per second the host aims for; -1 means the platform default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Asks to quit: every wants-to-quit handler is asked (all are asked; any false refuses);
    // when none refuses, OnQuitting handlers and components' OnApplicationQuit run and
    // isQuitting() becomes true. The host ends its loop when it sees isQuitting().
    // Returns whether quitting goes ahead. A second call after quitting does nothing.
    static bool Quit();
    static bool isQuitting();

    static bool isPaused();
    static bool isFocused();
    // The host's notifications (tests call them directly). Each reaches the handlers and the
    // components' OnApplicationPause/OnApplicationFocus, only on a change of state.
    static void SimulatePause(bool paused);
    static void SimulateFocus(bool focused);

    // Handlers; each Add returns a handle for the matching Remove.
    static std::uint64_t AddWantsToQuit(std::function<bool()> handler);
    static void RemoveWantsToQuit(std::uint64_t handle);
    static std::uint64_t AddQuitting(std::function<void()> handler);
    static void RemoveQuitting(std::uint64_t handle);
    static std::uint64_t AddPause(std::function<void(bool paused)> handler);
    static void RemovePause(std::uint64_t handle);
    static std::uint64_t AddFocus(std::function<void(bool focused)> handler);
    static void RemoveFocus(std::uint64_t handle);

private:
    friend class EngineLoop;
    static void Reset();
    static void SetPlaying(bool playing);
};

}  // namespace Engine
