#pragma once

namespace Engine {

// One corner of a UI triangle: screen pixels from the bottom-left corner, texture
// coordinates and the tint (alpha included).
struct UIVertex {
    float x, y, u, v, r, g, b, a;
};

}  // namespace Engine
