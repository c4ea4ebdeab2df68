#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Core/Object.h"

namespace Engine {

// An image a camera renders into instead of the screen. The description (size in pixels,
// depth-buffer bits) is set first; Create() allocates the colour buffer (RGBA, 8 bits per
// channel, rows from the bottom) and, when depth > 0, a depth buffer of one float per pixel.
// Release() frees them again; a camera rendering into a released texture creates it.
// Holders share it through std::shared_ptr; the description cannot change while created.
class RenderTexture final : public Object {
public:
    // Throws ArgumentException for a width or height below 1 or a depth other than
    // 0, 16, 24 or 32.
    RenderTexture(int width, int height, int depth = 24);
    ~RenderTexture() override = default;

    static std::shared_ptr<RenderTexture> Make(int width, int height, int depth = 24) {
        return std::make_shared<RenderTexture>(width, height, depth);
    }

    int width() const noexcept { return _width; }
    int height() const noexcept { return _height; }
    int depth() const noexcept { return _depth; }
    // Throw InvalidOperationException while created, ArgumentException for bad values (as the
    // constructor).
    void SetWidth(int width);
    void SetHeight(int height);
    void SetDepth(int depth);

    // Allocates the buffers; returns true (also when already created). False for a texture
    // that was destroyed.
    bool Create();
    // Frees the buffers; nothing when not created.
    void Release();
    // Created and not destroyed.
    bool IsCreated() const noexcept { return _created && !IsDestroyed(); }

    // width * height RGBA pixels (4 bytes each) while created, else empty.
    std::vector<std::uint8_t>& colorBuffer() noexcept { return _color; }
    const std::vector<std::uint8_t>& colorBuffer() const noexcept { return _color; }
    // width * height depth values while created with depth > 0, else empty.
    std::vector<float>& depthBuffer() noexcept { return _depthBuffer; }
    const std::vector<float>& depthBuffer() const noexcept { return _depthBuffer; }

private:
    void RequireNotCreated(const char* what) const;

    int _width;
    int _height;
    int _depth;
    bool _created = false;
    std::vector<std::uint8_t> _color;
    std::vector<float> _depthBuffer;
};

}  // namespace Engine
