/*
 * Provides four-component float arithmetic with implicit conversions, so smaller vectors can be
 * passed where a Vector4 is expected and the reverse. Operators and static helpers return new
 * values; the compound operators and Normalize build on them and assign the result back. Lengths,
 * distances and the approximate equality all rest on sqrMagnitude, which includes w. A w left over
 * from a conversion or a homogeneous point therefore affects every one of them.
 */
#pragma once

#include <cmath>
#include <iosfwd>
#include <string>

#include "engine/Math/Mathf.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine {

// A 4-component vector (homogeneous points, shader parameters). == compares approximately
// (squared distance below 1e-10); Equals compares exactly. Converts implicitly from and to
// Vector3 and Vector2 (missing components are 0 / dropped).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Leaves w at its default of 0, as do the conversions from Vector3 and Vector2. A homogeneous
    // point that needs w = 1 has to use the four-argument constructor.
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT(google-explicit-constructor)
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}          // NOLINT(google-explicit-constructor)
    // Drops w without dividing by it, so a homogeneous point must be divided by its w beforehand
    // if that is wanted.
    constexpr operator Vector3() const { return {x, y, z}; }         // NOLINT(google-explicit-constructor)
    constexpr operator Vector2() const { return {x, y}; }            // NOLINT(google-explicit-constructor)

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Component by index 0..3; throws std::out_of_range otherwise.
    float& operator[](int index);
    float operator[](int index) const;

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Unit vector in the same direction; zero when the length is 1e-5 or less.
    Vector4 normalized() const;
    // A vector too short for normalized() becomes zero here, so the result is not guaranteed to
    // have length 1.
    void Normalize() { *this = normalized(); }
    // Follows float comparison: a NaN component makes the vector unequal even to itself, while 0
    // and -0 count as equal.
    bool Equals(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    std::string ToString() const;

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
    // t is not limited, so values outside 0..1 extrapolate: from 0 to 10 with t = 1.5 a component
    // becomes 15.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // Limits t first, so the result stays between a and b; the same t = 1.5 ends at b.
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static Vector4 Project(const Vector4& a, const Vector4& b);
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    Vector4& operator*=(float d) { return *this = *this * d; }
    Vector4& operator/=(float d) { return *this = *this / d; }

    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(const Vector4& a, float d) {
        return {a.x * d, a.y * d, a.z * d, a.w * d};
    }
    friend constexpr Vector4 operator*(float d, const Vector4& a) {
        return {a.x * d, a.y * d, a.z * d, a.w * d};
    }
    // Does not check d. normalized() and MoveTowards test the length before they divide by it.
    friend constexpr Vector4 operator/(const Vector4& a, float d) {
        return {a.x / d, a.y / d, a.z / d, a.w / d};
    }
    // The tolerance makes this relation non-transitive: x values 0, 0.8e-5 and 1.6e-5 are equal
    // pairwise to their neighbours (6.4e-11), but the first and last are not (2.56e-10). That
    // makes it unsuitable as the equality of a hashed key.
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        return (a - b).sqrMagnitude() < 9.99999944e-11f;
    }
    // Defined as the negation of ==, so vectors containing NaN compare as different.
    friend constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }
};

std::ostream& operator<<(std::ostream& out, const Vector4& v);

}  // namespace Engine
