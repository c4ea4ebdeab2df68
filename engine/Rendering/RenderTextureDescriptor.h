#pragma once

#include <cstdint>

#include "engine/Rendering/FrameTarget.h"

namespace Engine {

enum class TextureDimension : std::uint8_t { None = 0, Tex2D = 2 };
enum class FilterMode : std::uint8_t { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : std::uint8_t { Repeat = 0, Clamp = 1 };

// What a render target is made of. A value-initialised descriptor is all zeros: no size,
// 8-bit colour, no samples, no dimension, no depth, no mip maps.
struct RenderTextureDescriptor {
    int width = 0;
    int height = 0;
    RenderTextureFormat colorFormat = RenderTextureFormat::ARGB32;
    int msaaSamples = 0;
    TextureDimension dimension = TextureDimension::None;
    int depthBufferBits = 0;
    bool useMipMap = false;
    bool autoGenerateMips = false;

    friend bool operator==(const RenderTextureDescriptor&, const RenderTextureDescriptor&) = default;
};

}  // namespace Engine
