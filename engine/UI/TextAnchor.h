#pragma once

#include <cstdint>

namespace Engine {

class FieldVisitor;

// Where a text sits in its rectangle.
enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Visits an alignment field by its name ("UpperLeft", ...).
void VisitTextAnchor(FieldVisitor& visitor, const char* name, TextAnchor& anchor);

}  // namespace Engine
