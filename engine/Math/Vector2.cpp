/*
 * Implements the longer 2-D vector operations: checked indexing, interpolation, stepping, angles,
 * reflection and damped following. They build on the inline arithmetic of the header and return
 * new values; SmoothDamp also writes back the caller's velocity. Near-zero lengths are caught
 * before a division in normalized, MoveTowards and Angle.
 */
#include "engine/Math/Vector2.h"

#include <fmt/format.h>

#include <ostream>
#include <stdexcept>

namespace Engine {

float& Vector2::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Invalid Vector2 index " + std::to_string(index));
    }
}

float Vector2::operator[](int index) const {
    // Forwards to the non-const overload so the range check exists once; the reference is only
    // read.
    return const_cast<Vector2&>(*this)[index];
}

Vector2 Vector2::normalized() const {
    const float length = magnitude();
    // (3, 4) has length 5 and gives (0.6, 0.8).
    return length > 1e-5f ? *this / length : zero();
}

std::string Vector2::ToString() const {
    return fmt::format("({:.2f}, {:.2f})", x, y);
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // The zero test comes first because a negative step skips the second test and would otherwise
    // divide by zero below. A negative step moves away from the target.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    const float sqrLength = vector.sqrMagnitude();
    if (sqrLength > maxLength * maxLength) {
        return vector / std::sqrt(sqrLength) * maxLength;
    }
    return vector;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient slightly past 1, where acos returns NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The 2-D cross product supplies the sign: right to up gives 1 * 1 - 0 * 0 = 1, so +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    // inNormal must have unit length. (1, -1) against (0, 1) has dot -1, so (0, 2) is added,
    // giving (1, 1).
    return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float k = omega * deltaTime;
    // Approximates e^-k without calling the exponential function; a deltaTime of 0 gives 1 and
    // leaves the position at current.
    const float exp = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
    const float maxChange = maxSpeed * smoothTime;
    const Vector2 change = ClampMagnitude(current - target, maxChange);
    const Vector2 clampedTarget = current - change;
    const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    // Must follow temp, which needs the velocity from before this step.
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector2 result = clampedTarget + (change + temp) * exp;
    // Never overshoot the target.
    if (Dot(target - current, result - target) > 0.0f) {
        result = target;
        // Drops the remaining speed so the next call does not carry the value past the target.
        currentVelocity = zero();
    }
    return result;
}

std::ostream& operator<<(std::ostream& out, const Vector2& v) {
    return out << v.ToString();
}

}  // namespace Engine
