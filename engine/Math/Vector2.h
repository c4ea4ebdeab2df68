/*
 * Defines the float pair that the rectangle, integer vector and 3-D vector types build on. Small
 * operations are inline and mostly constexpr, while those with branches or formatting are defined
 * out of line. Instance methods such as Normalize and the compound operators change the object,
 * whereas the static functions return a new value. Multiplication and division by a scalar or
 * another vector work per component; Dot is the scalar product.
 */
#pragma once

#include <cmath>
#include <iosfwd>
#include <string>

#include "engine/Math/Mathf.h"

namespace Engine {

// A 2-D vector or point. == compares approximately (squared distance below 1e-10);
// Equals compares exactly.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    // Useful as the start value of a running Min, as negativeInfinity is for a running Max.
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    // Component by index 0..1; throws std::out_of_range otherwise.
    float& operator[](int index);
    // Returns a copy, so a component of a const vector cannot be assigned through it.
    float operator[](int index) const;

    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Needs no square root, so it suits comparing lengths: compare it with the square of the
    // limit.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Unit vector in the same direction; zero when the length is 1e-5 or less.
    Vector2 normalized() const;
    // Changes this vector in place; a length of 1e-5 or less turns it into zero.
    void Normalize() { *this = normalized(); }
    // Has no tolerance, so values that differ by a rounding error are unequal here though == may
    // accept them.
    bool Equals(const Vector2& other) const { return x == other.x && y == other.y; }
    std::string ToString() const;

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    // Clamps t to 0..1, so the result stays between a and b.
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    // A t outside 0..1 extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Lands exactly on target once it is within maxDistanceDelta, so repeated calls do not
    // oscillate around it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    // Shortens a vector longer than maxLength and keeps its direction; shorter ones come back
    // unchanged.
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
    // Unsigned angle in degrees (0..180); 0 when either vector is (almost) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Angle in degrees, positive counter-clockwise from `from` to `to`.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // Mirrors inDirection at the line perpendicular to inNormal, which must have unit length.
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    // The vector rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    // See Mathf::SmoothDamp; the short form uses Time::deltaTime().
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    // currentVelocity is state between calls: keep one variable per followed value and pass it
    // back unchanged each time.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed = Mathf::Infinity);

    // v += v works, since each component of o is read before the same component is written.
    Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float d) {
        x *= d;
        y *= d;
        return *this;
    }
    // d is taken by value, so v /= v.x still divides y by the old x. There is no check for a zero
    // divisor.
    Vector2& operator/=(float d) {
        x /= d;
        y /= d;
        return *this;
    }

    // Hidden friends, so a mixed Vector2/Vector3 expression never converts silently.
    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
    // Component-wise product and quotient.
    friend constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
    // The tolerance makes == non-transitive: x values 0, 0.8e-5 and 1.6e-5 match their neighbours,
    // but the first and last differ. Do not build hashing or sorting on it.
    friend constexpr bool operator==(const Vector2& a, const Vector2& b) {
        return (a - b).sqrMagnitude() < 9.99999944e-11f;
    }
    friend constexpr bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }
};

std::ostream& operator<<(std::ostream& out, const Vector2& v);

}  // namespace Engine
