#pragma once

#include "engine/Math/Mathf.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace KalvoraGames::Base {

// Helpers on 2- and 3-vectors: plane conversions, tests against zero, lengths in the XZ
// plane, speed limits, offsets and component edits. Each returns a new value unless it takes
// the vector by reference.
class VectorExtension {
public:
    VectorExtension() = delete;

    static Engine::Vector3 XY2XZ(const Engine::Vector2& v, float y = 0.0f) { return {v.x, y, v.y}; }
    static Engine::Vector2 ToVector2(const Engine::Vector3& v) { return {v.x, v.y}; }
    static Engine::Vector3 ToVector3(const Engine::Vector2& v) { return {v.x, v.y, 0.0f}; }
    static Engine::Vector2 Divide(const Engine::Vector2& a, const Engine::Vector2& b) {
        return {a.x / b.x, a.y / b.y};
    }

    static float DistanceSqr(const Engine::Vector3& p0, const Engine::Vector3& p1) {
        return (p1 - p0).sqrMagnitude();
    }
    static float DistanceSqr(const Engine::Vector2& p0, const Engine::Vector2& p1) {
        return (p1 - p0).sqrMagnitude();
    }

    // |x| + |y| (+ |z|) > eps.
    static bool IsNotZero(const Engine::Vector3& v, float eps = 0.001f) {
        return Engine::Mathf::Abs(v.x) + Engine::Mathf::Abs(v.y) + Engine::Mathf::Abs(v.z) > eps;
    }
    static bool IsNotZero(const Engine::Vector2& v, float eps = 0.001f) {
        return Engine::Mathf::Abs(v.x) + Engine::Mathf::Abs(v.y) > eps;
    }
    // |x| + |z| > eps, and < eps.
    static bool IsNotZeroXZ(const Engine::Vector3& v, float eps = 0.001f) {
        return Engine::Mathf::Abs(v.x) + Engine::Mathf::Abs(v.z) > eps;
    }
    static bool IsZeroXZ(const Engine::Vector3& v, float eps = 0.001f) {
        return Engine::Mathf::Abs(v.x) + Engine::Mathf::Abs(v.z) < eps;
    }
    static float MagnitudeXZ(const Engine::Vector3& v);
    static float MagnitudeSqrXZ(const Engine::Vector3& v) { return v.x * v.x + v.z * v.z; }

    // velocity += acceleration, then scaled down to maxSpeed when longer.
    static void AccelerateXY(Engine::Vector2& velocity, const Engine::Vector2& acceleration, float maxSpeed);
    // All three components += acceleration; x and z scaled down when their length exceeds
    // maxSpeed (y unchanged).
    static void AccelerateXZ(Engine::Vector3& velocity, const Engine::Vector3& acceleration, float maxSpeed);
    // The (x, z) length shrinks by deceleration; at or below zero x and z become 0 (y unchanged).
    static void DecelerateXZ(Engine::Vector3& velocity, float deceleration);
    // The length shrinks by deceleration; at or below zero the vector becomes zero.
    static void DecelerateXY(Engine::Vector2& velocity, float deceleration);
    static void ClampLength(Engine::Vector3& v, float maxLength);

    // Component-wise on x and y; the left operand's z, if any, unchanged.
    static Engine::Vector3 Add(const Engine::Vector3& a, const Engine::Vector2& b) {
        return {a.x + b.x, a.y + b.y, a.z};
    }
    static Engine::Vector2 Add(const Engine::Vector2& a, const Engine::Vector3& b) {
        return {a.x + b.x, a.y + b.y};
    }
    static Engine::Vector3 Sub(const Engine::Vector3& a, const Engine::Vector2& b) {
        return {a.x - b.x, a.y - b.y, a.z};
    }
    static Engine::Vector2 Sub(const Engine::Vector2& a, const Engine::Vector3& b) {
        return {a.x - b.x, a.y - b.y};
    }

    static Engine::Vector3 Translate(const Engine::Vector3& v, float dx, float dy = 0.0f, float dz = 0.0f) {
        return {v.x + dx, v.y + dy, v.z + dz};
    }
    static Engine::Vector3 Translate(const Engine::Vector3& v, const Engine::Vector3& d) { return v + d; }
    static Engine::Vector3 Translate(const Engine::Vector3& v, const Engine::Vector2& d) {
        return {v.x + d.x, v.y + d.y, v.z};
    }
    static Engine::Vector2 Translate(const Engine::Vector2& v, float dx, float dy) {
        return {v.x + dx, v.y + dy};
    }
    static Engine::Vector2 Translate(const Engine::Vector2& v, const Engine::Vector2& d) { return v + d; }
    // The 3-vector (v.x + dx, v.y + dy, dz).
    static Engine::Vector3 Translate(const Engine::Vector2& v, float dx, float dy, float dz) {
        return {v.x + dx, v.y + dy, dz};
    }

    static Engine::Vector3 SetX(const Engine::Vector3& v, float x) { return {x, v.y, v.z}; }
    static Engine::Vector3 SetY(const Engine::Vector3& v, float y) { return {v.x, y, v.z}; }
    static Engine::Vector3 SetZ(const Engine::Vector3& v, float z) { return {v.x, v.y, z}; }
    static Engine::Vector2 SetX(const Engine::Vector2& v, float x) { return {x, v.y}; }
    static Engine::Vector2 SetY(const Engine::Vector2& v, float y) { return {v.x, y}; }
    static Engine::Vector3 FlipX(const Engine::Vector3& v) { return {-v.x, v.y, v.z}; }
    static Engine::Vector3 FlipY(const Engine::Vector3& v) { return {v.x, -v.y, v.z}; }
    static Engine::Vector3 FlipZ(const Engine::Vector3& v) { return {v.x, v.y, -v.z}; }
    static Engine::Vector2 FlipX(const Engine::Vector2& v) { return {-v.x, v.y}; }
    static Engine::Vector2 FlipY(const Engine::Vector2& v) { return {v.x, -v.y}; }

    // Every component differs by less than epsilon (the default, the smallest positive
    // float, means exactly equal). NaN components never compare equal.
    static bool CompareTo(const Engine::Vector3& a, const Engine::Vector3& b,
                          float epsilon = Engine::Mathf::Epsilon);
    static bool CompareTo(const Engine::Vector2& a, const Engine::Vector2& b,
                          float epsilon = Engine::Mathf::Epsilon);

    // Each component: below a gives a, else above b gives b.
    static Engine::Vector3 Clamp(const Engine::Vector3& v, float a, float b);
    static Engine::Vector2 Clamp(const Engine::Vector2& v, float a, float b);
};

}  // namespace KalvoraGames::Base
