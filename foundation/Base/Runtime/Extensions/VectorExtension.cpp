/*
 * Limits, shortens, clamps and compares vectors. The speed functions change the velocity in place,
 * scaling it by a ratio of lengths so that its direction is kept; the XZ ones measure and scale
 * only x and z. Comparing and clamping go component by component through two small helpers.
 */
#include "foundation/Base/Runtime/Extensions/VectorExtension.h"

#include <cmath>

namespace KalvoraGames::Base {
namespace {

// The lower bound is tested first, so it wins if a exceeds b. NaN fails both tests and comes back
// unchanged.
float ClampComponent(float value, float a, float b) {
    if (value < a) {
        return a;
    }
    return value > b ? b : value;
}

bool Near(float a, float b, float epsilon) {
    // Strict, so an epsilon of 0 fails even for equal values; two equal infinities fail too, as
    // their difference is NaN.
    return std::fabs(a - b) < epsilon;
}

}  // namespace

float VectorExtension::MagnitudeXZ(const Engine::Vector3& v) {
    return std::sqrt(MagnitudeSqrXZ(v));
}

void VectorExtension::AccelerateXY(Engine::Vector2& velocity, const Engine::Vector2& acceleration,
                                   float maxSpeed) {
    velocity += acceleration;
    float length = velocity.magnitude();
    // For a maxSpeed of 0 or more the length is positive inside, so the division holds. A sum of
    // (3, 4) with maxSpeed 2.5 is scaled by 0.5 to (1.5, 2).
    if (length > maxSpeed) {
        velocity *= maxSpeed / length;
    }
}

void VectorExtension::AccelerateXZ(Engine::Vector3& velocity, const Engine::Vector3& acceleration,
                                   float maxSpeed) {
    velocity += acceleration;
    float length = MagnitudeXZ(velocity);
    if (length > maxSpeed) {
        float scale = maxSpeed / length;
        velocity.x *= scale;
        velocity.z *= scale;
    }
}

void VectorExtension::DecelerateXZ(Engine::Vector3& velocity, float deceleration) {
    float length = MagnitudeXZ(velocity);
    float shortened = length - deceleration;
    // With a deceleration of 0 or more, a zero length also ends here and never reaches the
    // division below.
    if (shortened <= 0.0f) {
        velocity.x = 0.0f;
        velocity.z = 0.0f;
        return;
    }
    float scale = shortened / length;
    velocity.x *= scale;
    velocity.z *= scale;
}

void VectorExtension::DecelerateXY(Engine::Vector2& velocity, float deceleration) {
    float length = velocity.magnitude();
    float shortened = length - deceleration;
    if (shortened <= 0.0f) {
        velocity = Engine::Vector2::zero();
        return;
    }
    velocity *= shortened / length;
}

void VectorExtension::ClampLength(Engine::Vector3& v, float maxLength) {
    float length = v.magnitude();
    // Unlike in the XZ functions, y counts towards this length and is scaled too.
    if (length > maxLength) {
        v *= maxLength / length;
    }
}

bool VectorExtension::CompareTo(const Engine::Vector3& a, const Engine::Vector3& b, float epsilon) {
    return Near(a.x, b.x, epsilon) && Near(a.y, b.y, epsilon) && Near(a.z, b.z, epsilon);
}

bool VectorExtension::CompareTo(const Engine::Vector2& a, const Engine::Vector2& b, float epsilon) {
    return Near(a.x, b.x, epsilon) && Near(a.y, b.y, epsilon);
}

Engine::Vector3 VectorExtension::Clamp(const Engine::Vector3& v, float a, float b) {
    return {ClampComponent(v.x, a, b), ClampComponent(v.y, a, b), ClampComponent(v.z, a, b)};
}

Engine::Vector2 VectorExtension::Clamp(const Engine::Vector2& v, float a, float b) {
    return {ClampComponent(v.x, a, b), ClampComponent(v.y, a, b)};
}

}  // namespace KalvoraGames::Base
