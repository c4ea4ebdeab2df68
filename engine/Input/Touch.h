#pragma once

#include "engine/Input/TouchPhase.h"
#include "engine/Math/Vector2.h"

namespace Engine {

// One finger on the screen in the current frame. Positions are screen pixels with the
// origin at the bottom-left corner.
struct Touch {
    // Stable for the finger's whole touch; a new touch may reuse the id of a lifted finger.
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame, pixels (zero in the Began frame).
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
