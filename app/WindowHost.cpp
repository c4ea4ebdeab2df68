/*
 * Shows the engine's picture in an SDL window and feeds the mouse to the engine as a touch. Open
 * makes the window, the OpenGL ES context and the renderer in that order, and destruction goes the
 * other way. Run then repeats three steps: pump the events, step the loop, draw. Input and drawing
 * both place the picture with Fit, so a click lands on what is drawn under it. Without SDL2, stubs
 * take over and Open fails.
 */
#include "app/WindowHost.h"

#include <fmt/format.h>

#include "engine/Loop/Application.h"
#include "engine/Loop/EngineLoop.h"
#include "engine/Rendering/RenderPipelineAsset.h"
#include "engine/Rendering/RenderSystem.h"

#ifdef ZELVANE_HAS_SDL2
#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/Input/Input.h"
#include "engine/UI/Screen.h"
#endif

namespace App {

std::string WindowHost::TitleForLevel(int level) {
    return level < 1 ? std::string(kTitle) : fmt::format("{} - Level {}", kTitle, level);
}

#ifdef ZELVANE_HAS_SDL2

struct WindowHost::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // The context goes before the window it was made for. Either can be null when Open stopped
    // halfway.
    ~Native() {
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

// Where the design screen lands in a window of that size: scaled to fit, centred.
struct Viewport {
    int x, y, width, height;
};

// The smaller ratio wins, so the whole design screen stays visible. A design of 1000 by 2000 in a
// window of 1000 by 1000 gets scale 0.5, size 500 by 1000 and offset (250, 0).
Viewport Fit(int windowWidth, int windowHeight) {
    const float scale = std::min(static_cast<float>(windowWidth) / static_cast<float>(Engine::Screen::width()),
                                 static_cast<float>(windowHeight) / static_cast<float>(Engine::Screen::height()));
    const int width = static_cast<int>(static_cast<float>(Engine::Screen::width()) * scale);
    const int height = static_cast<int>(static_cast<float>(Engine::Screen::height()) * scale);
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

}  // namespace

std::unique_ptr<WindowHost> WindowHost::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // Made only once the video subsystem is up, since its destructor shuts that down again. From
    // here an early return cleans up through it.
    auto native = std::make_unique<Native>();
    // SDL reads these attributes when it creates the window and context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    native->window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                      kWindowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (native->window == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    native->context = SDL_GL_CreateContext(native->window);
    if (native->context == nullptr) {
        error = std::string("cannot make an OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    // The swap interval and the renderer below both work on the current context.
    SDL_GL_MakeCurrent(native->window, native->context);
    // Swapping waits for the display's refresh, which paces the frames.
    SDL_GL_SetSwapInterval(1);
    std::unique_ptr<WindowHost> host(new WindowHost(std::move(native)));
    // A failure here becomes an error text like the ones above, and the host destroys what was
    // already made.
    try {
        host->_renderer = Engine::RenderSystem::ForCurrentContext();
        host->_renderer->SetRenderPipeline(Engine::RenderPipelineAsset::FromContent());
    } catch (const std::exception& failure) {
        error = failure.what();
        return nullptr;
    }
    return host;
}

WindowHost::WindowHost(std::unique_ptr<Native> native) : _native(std::move(native)) {}

WindowHost::~WindowHost() {
    // The renderer has to go while its context is current and alive; _native is destroyed only
    // after this body.
    SDL_GL_MakeCurrent(_native->window, _native->context);
    _renderer.reset();
}

bool WindowHost::PumpEvents() {
    SDL_Event event;
    int windowWidth = 0;
    int windowHeight = 0;
    // Read once per call, so a resize among the events below counts from the next call.
    SDL_GetWindowSize(_native->window, &windowWidth, &windowHeight);
    const Viewport view = Fit(windowWidth, windowHeight);
    auto toScreen = [&](int x, int y) {
        // Window pixels from the top-left to design pixels from the bottom-left.
        const float sx = static_cast<float>(x - view.x) / static_cast<float>(view.width);
        // Flips y: with the picture at y 0 and 1000 high, a mouse y of 250 gives 0.75. Points in
        // the bars around the picture fall outside the screen's range.
        const float sy = 1.0f - static_cast<float>(y - view.y) / static_cast<float>(view.height);
        return Engine::Vector2(sx * static_cast<float>(Engine::Screen::width()),
                               sy * static_cast<float>(Engine::Screen::height()));
    };
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT: _closed = true; break;
            case SDL_WINDOWEVENT:
                // Closing the only window also posts SDL_QUIT; this one is enough on its own.
                _closed = _closed || event.window.event == SDL_WINDOWEVENT_CLOSE;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (!_mouseIsFinger) {
                    break;
                }
                // Each button moves the pointer, but only the left one presses or lifts the
                // finger.
                _pointer = toScreen(event.button.x, event.button.y);
                Engine::Input::SetMousePosition(_pointer);
                if (event.button.button == SDL_BUTTON_LEFT) {
                    _fingerDown = event.type == SDL_MOUSEBUTTONDOWN;
                    Engine::Input::SetMouseButton(0, _fingerDown);
                }
                break;
            case SDL_MOUSEMOTION:
                if (_mouseIsFinger) {
                    _pointer = toScreen(event.motion.x, event.motion.y);
                    Engine::Input::SetMousePosition(_pointer);
                }
                break;
            default: break;
        }
    }
    // Set on each call, even with no events, so a finger held still stays down.
    if (_mouseIsFinger) {
        if (_fingerDown) {
            // Where the pointer is now: the engine's mousePosition() still holds this frame's.
            Engine::Input::SetTouches({{0, _pointer}});
        } else {
            Engine::Input::SetTouches({});
        }
    }
    return !_closed;
}

void WindowHost::SetTitle(const std::string& title) {
    // Calling this each frame is cheap, as SDL hears only of changes.
    if (title != _title) {
        _title = title;
        SDL_SetWindowTitle(_native->window, _title.c_str());
    }
}

void WindowHost::DrawFrame() {
    int width = 0;
    int height = 0;
    // Drawable pixels can outnumber window units on high-density displays, so the placement is
    // worked out again here rather than shared with PumpEvents.
    SDL_GL_GetDrawableSize(_native->window, &width, &height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    // Clears the whole window, which leaves the bars around the picture black.
    glClear(GL_COLOR_BUFFER_BIT);
    const Viewport view = Fit(width, height);
    _renderer->Present(0, view.x, view.y, view.width, view.height);
    SDL_GL_SwapWindow(_native->window);
}

// A negative maxFrames means no limit. Returns the number of frames stepped.
int WindowHost::Run(Engine::EngineLoop& loop, int maxFrames, const std::function<bool()>& beforeFrame) {
    loop.SetRenderHook([this] { _renderer->Render(); });
    int frames = 0;
    // The order matters: no events are taken once the limit is reached or the game is quitting,
    // and beforeFrame runs only while the window is open.
    while ((maxFrames < 0 || frames < maxFrames) && !Engine::Application::isQuitting() && PumpEvents() &&
           (!beforeFrame || beforeFrame())) {
        loop.Step();
        DrawFrame();
        ++frames;
    }
    // The hook holds this host's pointer, so it is taken out before the loop can outlive the host.
    loop.SetRenderHook(nullptr);
    return frames;
}

#else

// Empty but complete, because destroying the unique_ptr that holds it needs the full type.
struct WindowHost::Native {};

// Always null with the reason in error. The stubs below complete the class for the linker.
std::unique_ptr<WindowHost> WindowHost::Open(std::string& error) {
    error = "this build has no window (SDL2 was not found when it was configured)";
    return nullptr;
}

WindowHost::WindowHost(std::unique_ptr<Native> native) : _native(std::move(native)) {}
WindowHost::~WindowHost() = default;
bool WindowHost::PumpEvents() { return false; }
void WindowHost::SetTitle(const std::string& title) {
    _title = title;
}
void WindowHost::DrawFrame() {}
int WindowHost::Run(Engine::EngineLoop&, int, const std::function<bool()>&) {
    return 0;
}

#endif

}  // namespace App
