#pragma once

namespace Engine {

class FieldVisitor;

// Padding inside a rectangle, in canvas units from each edge.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const noexcept { return left + right; }
    int vertical() const noexcept { return top + bottom; }

    void Visit(FieldVisitor& visitor);
};

}  // namespace Engine
