#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/Math/Vector2.h"

namespace Engine {
class EngineLoop;
class RenderSystem;
}  // namespace Engine

namespace App {

// The playable window: an SDL2 window with an OpenGL ES 3.0 context in which the renderer
// draws every frame. The game keeps its design screen (Screen, 1080x1920); the picture is
// scaled into the window with its aspect kept, and the mouse is the finger: the left button
// held is a finger down (finger 0), moved with the pointer. Closing the window (the close
// button, or the window manager's close request) ends Run; the caller quits the game.
class WindowHost {
public:
    static constexpr int kWindowWidth = 540;
    static constexpr int kWindowHeight = 960;
    static constexpr const char* kTitle = "Zelvane";

    // "Zelvane - Level 3"; "Zelvane" for a level below 1 (none shown yet).
    static std::string TitleForLevel(int level);

    // Opens the window, or null with the reason (no display, no GL ES 3 context, built
    // without SDL2).
    static std::unique_ptr<WindowHost> Open(std::string& error);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Runs frames until the window closes, the application quits, `maxFrames` (negative:
    // no limit) have run or `beforeFrame` returns false. Every frame's input comes from the
    // window's events first, then `beforeFrame` runs (it may inject input of its own), then
    // the frame, then its picture. Returns the frames run.
    int Run(Engine::EngineLoop& loop, int maxFrames, const std::function<bool()>& beforeFrame = {});
    // Handles the events waiting now (input, resize, close). False once the window closed.
    bool PumpEvents();
    // True once the window was asked to close.
    bool Closed() const noexcept { return _closed; }
    // Off: the mouse leaves the engine's input alone (another player, such as the autoplay
    // driver, owns the touches). On by default.
    void SetMouseIsFinger(bool mouseIsFinger) noexcept { _mouseIsFinger = mouseIsFinger; }
    // Sets the window's title when it differs from the current one.
    void SetTitle(const std::string& title);
    const std::string& Title() const noexcept { return _title; }
    Engine::RenderSystem& Renderer() { return *_renderer; }

private:
    struct Native;
    explicit WindowHost(std::unique_ptr<Native> native);
    void DrawFrame();

    std::unique_ptr<Native> _native;
    std::unique_ptr<Engine::RenderSystem> _renderer;
    std::string _title = kTitle;
    bool _mouseIsFinger = true;
    Engine::Vector2 _pointer;  // the latest pointer position, in design screen pixels
    bool _fingerDown = false;
    bool _closed = false;
};

}  // namespace App
