#pragma once

#include <cstdint>

namespace Engine {

// How a CameraBrain moves from one virtual camera to the next.
enum class CameraBlendStyle : std::uint8_t {
    Cut,        // at once, whatever the blend time
    EaseInOut,  // slow start and end (smoothstep)
    EaseIn,     // slow start
    EaseOut,    // slow end
    Linear,
};

// The blend weight (0..1) of a style at progress t (clamped to 0..1).
float CameraBlendWeight(CameraBlendStyle style, float t);

}  // namespace Engine
