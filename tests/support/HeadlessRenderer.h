#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Color32.h"
#include "engine/Rendering/RenderSystem.h"

namespace Testing {

// The renderer on the headless context for tests that read pixels back. Where no EGL
// display can be opened the test skips with the reason (ZELVANE_REQUIRE_RENDERER).
class HeadlessRenderer {
public:
    HeadlessRenderer();
    ~HeadlessRenderer();

    bool ok() const { return _system != nullptr; }
    const std::string& reason() const { return _reason; }
    Engine::RenderSystem& System() { return *_system; }

    // Runs the render phase and keeps the picture.
    void Render();
    int width() const { return _width; }
    int height() const { return _height; }
    // A pixel of the last picture, x and y from the bottom-left corner.
    Engine::Color32 PixelAt(int x, int y) const;
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }

private:
    std::string _reason;  // before _system: the constructor fills it while opening
    std::unique_ptr<Engine::RenderSystem> _system;
    std::vector<std::uint8_t> _pixels;
    int _width = 0;
    int _height = 0;
};

}  // namespace Testing

#define ZELVANE_REQUIRE_RENDERER(renderer)                                       \
    if (!(renderer).ok()) {                                                      \
        GTEST_SKIP() << "no headless drawing here: " << (renderer).reason();     \
    }
