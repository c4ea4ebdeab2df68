#pragma once

#include "engine/Math/Rect.h"

namespace Engine {

// The device screen in pixels, with its safe area (the part not covered by notches and
// rounded corners, in pixels from the bottom-left corner). Headless it is a portrait phone
// screen of 1080 x 1920 whose safe area is the whole screen; tests and the window set it.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    Screen() = delete;

    static int width();
    static int height();
    // Sets the size; the safe area becomes the whole screen. Throws ArgumentException unless
    // both are positive.
    static void SetResolution(int width, int height);
    static Rect safeArea();
    // The safe area is kept as given (it may reach outside the screen, as devices report).
    static void SetSafeArea(const Rect& area);
    // Back to the headless defaults.
    static void Reset();
};

}  // namespace Engine
