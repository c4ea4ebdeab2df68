#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// Colour formats of render targets: 8 bits per channel, or half floats for HDR colour that
// later passes read before it is brought to 8 bits.
enum class RenderTextureFormat : std::uint8_t { ARGB32, ARGBHalf };

// A framebuffer object in the current context: a colour texture (bilinear, clamped) and,
// when asked, a 24-bit depth buffer. Rows run from the bottom.
class FrameTarget {
public:
    FrameTarget(int width, int height, RenderTextureFormat format, bool depth);
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    int width() const noexcept { return _width; }
    int height() const noexcept { return _height; }
    RenderTextureFormat format() const noexcept { return _format; }
    bool hasDepth() const noexcept { return _depthBuffer != 0; }
    unsigned framebuffer() const noexcept { return _framebuffer; }
    unsigned colorTexture() const noexcept { return _color; }
    bool Matches(int width, int height, RenderTextureFormat format, bool depth) const;

    // Binds it for drawing with a viewport over the whole target.
    void Bind() const;
    // RGBA bytes, width * height * 4, bottom row first.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    int _width;
    int _height;
    RenderTextureFormat _format;
    unsigned _framebuffer = 0;
    unsigned _color = 0;
    unsigned _depthBuffer = 0;
};

}  // namespace Engine
