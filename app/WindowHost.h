#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace Engine {
class EngineLoop;
class RenderSystem;
}  // namespace Engine

namespace App {

// The playable window: an SDL2 window with an OpenGL ES 3.0 context in which the renderer
// draws every frame. The game keeps its design screen (Screen, 1080x1920); the picture is
// scaled into the window with its aspect kept, and the mouse is the finger: the left button
// held is a finger down, moved with the pointer. Closing the window quits the application.
class WindowHost {
public:
    static constexpr int kWindowWidth = 540;
    static constexpr int kWindowHeight = 960;

    // Opens the window, or null with the reason (no display, no GL ES 3 context, built
    // without SDL2).
    static std::unique_ptr<WindowHost> Open(std::string& error);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Runs frames until the window closes, the application quits or `maxFrames` (negative:
    // no limit) have run; every frame's input comes from the window's events first.
    // Returns the frames run.
    int Run(Engine::EngineLoop& loop, int maxFrames);
    // Handles the events waiting now (input, resize, close). False once the window closed.
    bool PumpEvents();
    Engine::RenderSystem& Renderer() { return *_renderer; }

private:
    struct Native;
    explicit WindowHost(std::unique_ptr<Native> native);
    void DrawFrame();

    std::unique_ptr<Native> _native;
    std::unique_ptr<Engine::RenderSystem> _renderer;
    bool _fingerDown = false;
    bool _closed = false;
};

}  // namespace App
