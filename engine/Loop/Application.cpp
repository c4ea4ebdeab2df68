/*
 * Holds the program's flags, settings and four handler lists in one static ApplicationState that
 * the accessors read and write. Pause, focus and quit follow the same path: return if the state
 * already holds, store the new state, run the registered handlers, then broadcast to the
 * components through SceneWorld. Quit first polls a separate list whose handlers can refuse.
 * Handles for the four lists come from one counter, which survives Reset.
 */
#include "engine/Loop/Application.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Scene/SceneWorld.h"

namespace Engine {
namespace {

template <class Handler>
struct Handlers {
    std::vector<std::pair<std::uint64_t, Handler>> entries;

    std::uint64_t Add(Handler handler, std::uint64_t handle) {
        entries.emplace_back(handle, std::move(handler));
        return handle;
    }
    // An unknown or already removed handle matches nothing and is ignored.
    void Remove(std::uint64_t handle) {
        std::erase_if(entries, [&](const auto& entry) { return entry.first == handle; });
    }
    template <class... Args>
    void Raise(Args... args) const {
        // Changing the vector while iterating it would invalidate the loop. With the copy, a
        // handler added during a raise waits for the next one, and one removed during it is still
        // called this time.
        auto copy = entries;  // handlers may add or remove handlers
        for (auto& [handle, handler] : copy) {
            SceneWorld::Guarded([&] { handler(args...); });
        }
    }
};

struct ApplicationState {
    bool isPlaying = false;
    bool isEditor = false;
#ifdef NDEBUG
    bool isDebugBuild = false;
#else
    bool isDebugBuild = true;
#endif
    std::string persistentDataPath;
    bool persistentDataReadOnly = false;
    std::string version = Application::kDefaultVersion;
    int targetFrameRate = -1;
    bool isQuitting = false;
    bool isPaused = false;
    bool isFocused = true;
    std::uint64_t nextHandle = 0;
    Handlers<std::function<bool()>> wantsToQuit;
    Handlers<std::function<void()>> quitting;
    Handlers<std::function<void(bool)>> pause;
    Handlers<std::function<void(bool)>> focus;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

}  // namespace

bool Application::isPlaying() {
    return State().isPlaying;
}
bool Application::isEditor() {
    return State().isEditor;
}
void Application::SetIsEditor(bool value) {
    State().isEditor = value;
}
bool Application::isDebugBuild() {
    return State().isDebugBuild;
}
void Application::SetIsDebugBuild(bool value) {
    State().isDebugBuild = value;
}
// Refers to the live string: a later SetPersistentDataPath or Reset changes what it shows, so copy
// it to keep the value.
const std::string& Application::persistentDataPath() {
    return State().persistentDataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    State().persistentDataPath = std::move(path);
}
bool Application::persistentDataReadOnly() {
    return State().persistentDataReadOnly;
}
void Application::SetPersistentDataReadOnly(bool readOnly) {
    State().persistentDataReadOnly = readOnly;
}
const std::string& Application::version() {
    return State().version;
}
void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}
int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    // 0 and negative values become -1, so readers have one value to test for the platform default.
    State().targetFrameRate = framesPerSecond <= 0 ? -1 : framesPerSecond;
}

bool Application::Quit() {
    ApplicationState& state = State();
    if (state.isQuitting) {
        return true;
    }
    bool allowed = true;
    // Raise discards return values, so the vote has its own loop, again over a copy. A refusal is
    // recorded without leaving the loop, so the remaining handlers are still asked.
    auto askers = state.wantsToQuit.entries;
    for (auto& [handle, handler] : askers) {
        SceneWorld::Guarded([&] {
            if (!handler()) {
                allowed = false;
            }
        });
    }
    if (!allowed) {
        return false;
    }
    // Set before the handlers run, so isQuitting() is true inside them and a nested Quit returns
    // at once instead of raising again.
    state.isQuitting = true;
    state.quitting.Raise();
    SceneWorld::Instance().BroadcastApplicationQuit();
    return true;
}

bool Application::isQuitting() {
    return State().isQuitting;
}
bool Application::isPaused() {
    return State().isPaused;
}
bool Application::isFocused() {
    return State().isFocused;
}

void Application::SimulatePause(bool paused) {
    ApplicationState& state = State();
    if (state.isPaused == paused) {
        return;
    }
    // Stored first, so handlers read the new value from isPaused() and a nested call with the same
    // value stops at the check above.
    state.isPaused = paused;
    state.pause.Raise(paused);
    SceneWorld::Instance().BroadcastApplicationPause(paused);
}

void Application::SimulateFocus(bool focused) {
    ApplicationState& state = State();
    if (state.isFocused == focused) {
        return;
    }
    state.isFocused = focused;
    state.focus.Raise(focused);
    SceneWorld::Instance().BroadcastApplicationFocus(focused);
}

std::uint64_t Application::AddWantsToQuit(std::function<bool()> handler) {
    return State().wantsToQuit.Add(std::move(handler), ++State().nextHandle);
}
void Application::RemoveWantsToQuit(std::uint64_t handle) {
    State().wantsToQuit.Remove(handle);
}
std::uint64_t Application::AddQuitting(std::function<void()> handler) {
    return State().quitting.Add(std::move(handler), ++State().nextHandle);
}
void Application::RemoveQuitting(std::uint64_t handle) {
    State().quitting.Remove(handle);
}
std::uint64_t Application::AddPause(std::function<void(bool)> handler) {
    return State().pause.Add(std::move(handler), ++State().nextHandle);
}
void Application::RemovePause(std::uint64_t handle) {
    State().pause.Remove(handle);
}
std::uint64_t Application::AddFocus(std::function<void(bool)> handler) {
    return State().focus.Add(std::move(handler), ++State().nextHandle);
}
void Application::RemoveFocus(std::uint64_t handle) {
    State().focus.Remove(handle);
}

// Settings fall back to their defaults too, so a host has to apply its path, version and flags
// after constructing EngineLoop. If 3 was the last handle given out, the next is 4, and a late
// RemovePause(3) matches no new entry.
void Application::Reset() {
    const std::uint64_t nextHandle = State().nextHandle;  // stale handles never match new entries
    State() = ApplicationState{};
    State().nextHandle = nextHandle;
}

// EngineLoop calls this after Reset, which would otherwise set the flag back to false.
void Application::SetPlaying(bool playing) {
    State().isPlaying = playing;
}

}  // namespace Engine
