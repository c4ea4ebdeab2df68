#include "app/WindowHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#ifdef ZELVANE_HAS_SDL2
#include <SDL.h>
#endif

#include "engine/Input/Input.h"
#include "engine/Rendering/HeadlessContext.h"
#include "engine/Rendering/PngImage.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/UI/Screen.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/TransformReference/ITransformReference.h"
#include "tests/support/ImageComparison.h"
#include "tests/support/RaceHarness.h"

namespace {

// Runs for real where a display exists (CI runs it under Xvfb); skips elsewhere.
std::unique_ptr<App::WindowHost> OpenWindow(std::string& reason) {
    if (std::getenv("DISPLAY") == nullptr) {
        reason = "no DISPLAY";
        return nullptr;
    }
    // Closing the window's X display unloads Mesa's driver, and the leak checker cannot name
    // the frames of an unloaded library, so the driver's own allocations could not be told
    // from ours. The headless display, opened once and kept until exit, keeps the same
    // driver loaded for the whole test run.
    Engine::HeadlessContext::Available();
    return App::WindowHost::Open(reason);
}

#ifdef ZELVANE_HAS_SDL2
// Moves the display's pointer in the window (the window then reports the motion itself) or
// presses and lifts the left button there.
void PushMouse(Uint32 type, int x, int y) {
    if (type == SDL_MOUSEMOTION) {
        SDL_WarpMouseInWindow(SDL_GL_GetCurrentWindow(), x, y);
        return;
    }
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}
#endif

TEST(WindowHostTest, TheWindowDrawsTheLobbyAsTheHeadlessRendererDoes) {
    Testing::RaceHarness race({});
    std::string reason;
    auto window = OpenWindow(reason);
    if (!window) {
        GTEST_SKIP() << "no window here: " << reason;
    }
    EXPECT_EQ(window->Run(race.Engine.Loop(), 2), 2);
    Engine::PngImage picture;
    picture.pixels = window->Renderer().ReadPixels(picture.width, picture.height);
    EXPECT_EQ(Testing::CompareImages(picture, Engine::PngImage::Read(std::string(ZELVANE_SOURCE_DIR) +
                                                                     "/tests/game/Rendering/references/"
                                                                     "Level_001_Lobby.png")),
              "");
}

#ifdef ZELVANE_HAS_SDL2
TEST(WindowHostTest, TheHeldMouseSteersThePlayerTowardsItsSide) {
    Testing::RaceHarness race({});
    std::string reason;
    auto window = OpenWindow(reason);
    if (!window) {
        GTEST_SKIP() << "no window here: " << reason;
    }
    race.StartRace();
    // StartRace opened the race screen's drag area over the whole screen.
    // The sideways place on the track (the track bends, so world x would not tell).
    const auto across = [&] { return race.User->PhysicsController()->Strafe(); };
    // The window shows the design screen scaled to fit: 90 % across is far right, 10 % far left.
    const int right = App::WindowHost::kWindowWidth * 9 / 10;
    const int left = App::WindowHost::kWindowWidth / 10;
    const int y = App::WindowHost::kWindowHeight - 50;  // on the race's drag area, low on the screen
    const float start = across();
    PushMouse(SDL_MOUSEMOTION, right, y);
    PushMouse(SDL_MOUSEBUTTONDOWN, right, y);
    window->Run(race.Engine.Loop(), 60);
    const float afterRight = across();
    EXPECT_GT(afterRight, start + 1.0f);
    PushMouse(SDL_MOUSEMOTION, left, y);
    window->Run(race.Engine.Loop(), 90);
    EXPECT_LT(across(), afterRight - 1.0f);
    PushMouse(SDL_MOUSEBUTTONUP, left, y);
    window->Run(race.Engine.Loop(), 2);
    EXPECT_EQ(Engine::Input::touchCount(), 0);
}
#endif

}  // namespace
