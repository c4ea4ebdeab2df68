/*
 * Holds the screen's size and safe area in one process-wide state, created with the defaults on
 * first use. Setting a resolution overwrites the safe area, so a safe area of one's own has to be
 * set after the resolution.
 */
#include "engine/UI/Screen.h"

#include <string>

#include "engine/Core/Exception.h"

namespace Engine {

namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(Screen::kDefaultWidth),
                  static_cast<float>(Screen::kDefaultHeight)};
};

ScreenState& State() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}

void Screen::SetResolution(int width, int height) {
    // Checked before the state is touched, so a refused size leaves the old size and safe area in
    // place.
    if (width <= 0 || height <= 0) {
        throw ArgumentException("Screen::SetResolution: the size must be positive, got " +
                                std::to_string(width) + " x " + std::to_string(height));
    }
    auto& state = State();
    state.width = width;
    state.height = height;
    state.safeArea = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

Rect Screen::safeArea() {
    return State().safeArea;
}

void Screen::SetSafeArea(const Rect& area) {
    State().safeArea = area;
}

void Screen::Reset() {
    State() = ScreenState{};
}

}  // namespace Engine
