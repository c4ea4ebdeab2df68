#pragma once

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

namespace Engine {

// The spline at one normalised position, filled in place by Spline::Evaluate so one sample can
// be reused every step. forward is the unit tangent in the direction of travel; up is the
// interpolated up made perpendicular to forward; right = cross(up, forward); rotation =
// LookRotation(forward, up); size is the interpolated point size.
struct SplineSample {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 up = Vector3::up();
    Vector3 forward = Vector3::forward();
    Vector3 right = Vector3::right();
    float size = 0.0f;
    // The normalised position (0..1) the sample was taken at.
    double percent = 0.0;
};

}  // namespace Engine
