#pragma once

#include "engine/Math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;

// What Physics::Raycast hit: the point and surface normal in world space, the distance from
// the ray's origin, and the collider (with its attached body, if any). The pointers are valid
// until the collider is disabled or destroyed.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
};

}  // namespace Engine
