#pragma once

#include "engine/Math/Vector3.h"

namespace Engine {

// Where a sound or listener is in the world: position (world units), velocity (units per
// second, for the Doppler effect) and its orientation as forward and up axes.
struct Audio3DAttributes {
    Vector3 position;
    Vector3 velocity;
    Vector3 forward{0.0f, 0.0f, 1.0f};
    Vector3 up{0.0f, 1.0f, 0.0f};

    bool operator==(const Audio3DAttributes&) const = default;
};

}  // namespace Engine
