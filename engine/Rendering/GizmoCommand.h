#pragma once

#include <cstdint>

#include "engine/Math/Color.h"
#include "engine/Math/Matrix4x4.h"
#include "engine/Math/Vector3.h"

namespace Engine {

enum class GizmoShape : std::uint8_t { Line, WireSphere, Sphere, WireCube, Cube, Frustum };

// One drawing call recorded by Gizmos, with the matrix and colour in effect when it was made.
// Line: from a to b. Spheres: centre a, radius. Cubes: centre a, size b. Frustum: apex a,
// field of view (degrees), maxRange, minRange and aspect.
struct GizmoCommand {
    GizmoShape shape = GizmoShape::Line;
    Matrix4x4 matrix = Matrix4x4::identity();
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Vector3 a;
    Vector3 b;
    float radius = 0.0f;
    float fov = 0.0f;
    float maxRange = 0.0f;
    float minRange = 0.0f;
    float aspect = 0.0f;
};

}  // namespace Engine
