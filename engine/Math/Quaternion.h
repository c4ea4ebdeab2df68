#pragma once

#include <cmath>
#include <iosfwd>
#include <string>

#include "engine/Math/Vector3.h"

namespace Engine {

// A rotation in the engine's left-handed frame (x right, y up, z forward); angles in degrees.
// A positive angle about an axis turns clockwise when looking along the axis
// (AngleAxis(90, up) * forward == right).
// == is true when the rotations are (almost) the same: Dot > 1 - 1e-6. Equals compares exactly.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Rotation about z by z degrees, then about x by x, then about y by y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // Rotation of angle degrees about axis (normalised here; a zero axis gives identity).
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // The rotation whose basis is (normalize(cross(up, forward)), cross(forward, right), forward).
    // Identity for a zero forward; when up is parallel to forward, the shortest rotation from
    // the z axis to forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    // The shortest rotation taking direction from onto direction to.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // Spherical interpolation along the shorter arc; t clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter arc; t clamped to 0..1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    static Quaternion Inverse(const Quaternion& rotation);
    // Angle in degrees (0..180) between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Unit quaternion; identity when the length is (almost) zero.
    static Quaternion Normalize(const Quaternion& q);

    // Euler angles (z, then x, then y order) of this rotation, each in 0..360.
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& euler) { *this = Euler(euler); }
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // Angle in degrees (0..360) and unit axis of this rotation; axis is right() for identity.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up()) {
        *this = LookRotation(view, up);
    }
    void SetFromToRotation(const Vector3& from, const Vector3& to) { *this = FromToRotation(from, to); }
    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    // Component by index 0..3 (x, y, z, w); throws std::out_of_range otherwise.
    float& operator[](int index);
    float operator[](int index) const;
    bool Equals(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    std::string ToString() const;

    // lhs * rhs applies rhs first, then lhs.
    friend constexpr Quaternion operator*(const Quaternion& l, const Quaternion& r) {
        return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y, l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
                l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x, l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
    }
    // Rotates point by this rotation (assumed unit length).
    friend Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
        const float x2 = rotation.x * 2.0f, y2 = rotation.y * 2.0f, z2 = rotation.z * 2.0f;
        const float xx = rotation.x * x2, yy = rotation.y * y2, zz = rotation.z * z2;
        const float xy = rotation.x * y2, xz = rotation.x * z2, yz = rotation.y * z2;
        const float wx = rotation.w * x2, wy = rotation.w * y2, wz = rotation.w * z2;
        return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
                (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
                (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
    }
    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
        return Dot(a, b) > 0.999999f;
    }
    friend constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }
};

Vector3 operator*(const Quaternion& rotation, const Vector3& point);
std::ostream& operator<<(std::ostream& out, const Quaternion& q);

// Inline: every pose set normalises its rotation, and a child's takes its parent's inverse.
inline Quaternion Quaternion::Inverse(const Quaternion& rotation) {
    const float sqrLength = Dot(rotation, rotation);
    if (sqrLength == 0.0f) {
        return identity();
    }
    const float k = 1.0f / sqrLength;
    return {-rotation.x * k, -rotation.y * k, -rotation.z * k, rotation.w * k};
}

inline Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float length = std::sqrt(Dot(q, q));
    if (!(length > 1e-20f) || !std::isfinite(length)) {
        return identity();
    }
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

}  // namespace Engine
