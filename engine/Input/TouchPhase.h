#pragma once

#include <cstdint>

namespace Engine {

// Where a finger is in its touch, as seen in one frame.
enum class TouchPhase : std::uint8_t {
    Began,       // touched down this frame
    Moved,       // held, and moved since the previous frame
    Stationary,  // held without moving since the previous frame
    Ended,       // lifted this frame (the last frame it is reported)
    Canceled,    // taken away by the system this frame (the last frame it is reported)
};

const char* ToString(TouchPhase phase);

}  // namespace Engine
