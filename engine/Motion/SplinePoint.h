#pragma once

#include "engine/Math/Vector3.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

// One control point of a Spline, in the spline object's local space: the curve passes through
// `position`; `size` (a width, in units) and `up` are interpolated linearly between points.
struct SplinePoint {
    Vector3 position;
    float size = 1.0f;
    Vector3 up = Vector3::up();

    void Visit(FieldVisitor& v) {
        v("position", position);
        v("size", size);
        v("up", up);
    }
};

}  // namespace Engine
