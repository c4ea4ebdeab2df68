/*
 * Implements the longer 3-D vector operations: interpolation, stepping, rotation, projection,
 * angles and damped following. Slerp and RotateTowards split a vector into length and unit
 * direction, turn the direction with the shared helper TurnTowards, then scale it by a separately
 * computed length. Inputs too short to have a direction fall back to straight-line movement. The
 * functions return new values, and SmoothDamp also updates the caller's velocity.
 */
#include "engine/Math/Vector3.h"

#include <fmt/format.h>

#include <ostream>
#include <stdexcept>

namespace Engine {

namespace {

// Any unit vector perpendicular to the unit vector v.
Vector3 AnyPerpendicular(const Vector3& v) {
    // The helper must not be nearly parallel to v, or the cross product would shrink towards zero.
    // For v = (1, 0, 0) up is chosen and the result is (0, 0, 1).
    const Vector3 helper = Mathf::Abs(v.x) < 0.9f ? Vector3::right() : Vector3::up();
    return Vector3::Cross(v, helper).normalized();
}

// Turns the unit vector from by radians in the plane towards the unit vector to
// (Rodrigues' formula about their common normal).
Vector3 TurnTowards(const Vector3& from, const Vector3& to, float radians) {
    Vector3 axis = Vector3::Cross(from, to);
    // Parallel or opposite vectors have no common normal. For opposite ones any perpendicular axis
    // gives a valid half turn, so one is picked.
    if (axis.sqrMagnitude() < 1e-12f) {
        axis = AnyPerpendicular(from);
    } else {
        axis = axis.normalized();
    }
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Both inputs must be unit vectors. From (1, 0, 0) to (0, 1, 0) the axis is (0, 0, 1), and a
    // quarter turn yields (0, 1, 0).
    return from * c + Vector3::Cross(axis, from) * s + axis * (Vector3::Dot(axis, from) * (1.0f - c));
}

}  // namespace

float& Vector3::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Invalid Vector3 index " + std::to_string(index));
    }
}

float Vector3::operator[](int index) const {
    // Shares the switch and its exception with the non-const overload; nothing is written through
    // the cast.
    return const_cast<Vector3&>(*this)[index];
}

Vector3 Vector3::normalized() const {
    const float length = magnitude();
    return length > 1e-5f ? *this / length : zero();
}

std::string Vector3::ToString() const {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z);
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // A near-zero vector has no usable direction, and dividing by its length would blow up, so the
    // blend is linear instead.
    if (lengthA < 1e-5f || lengthB < 1e-5f) {
        return LerpUnclamped(a, b, t);
    }
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float angle = std::acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    // Halfway from (2, 0, 0) to (0, 4, 0) the turn is 45 degrees and the length 3, giving about
    // (2.12, 2.12, 0).
    return TurnTowards(dirA, dirB, angle * t) * length;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // Returning target itself avoids overshoot and, at distance 0, a division by zero.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float lengthCurrent = current.magnitude();
    const float lengthTarget = target.magnitude();
    if (lengthCurrent < 1e-5f || lengthTarget < 1e-5f) {
        // Without a direction there is nothing to turn, so maxRadiansDelta is ignored and only the
        // distance limit applies.
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 dirCurrent = current / lengthCurrent;
    const Vector3 dirTarget = target / lengthTarget;
    const float angle = std::acos(Mathf::Clamp(Dot(dirCurrent, dirTarget), -1.0f, 1.0f));
    // Within reach, the target direction is used as it is, so the turn ends exactly there without
    // rounding drift.
    const Vector3 direction =
        angle <= maxRadiansDelta ? dirTarget : TurnTowards(dirCurrent, dirTarget, maxRadiansDelta);
    // Length changes independently of the turn: from (1, 0, 0) to (0, 2, 0) with a large angle
    // limit and 0.5 gives (0, 1.5, 0).
    return direction * Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    const float sqrLength = vector.sqrMagnitude();
    // Comparing squares leaves the square root to the vectors that really need shortening.
    if (sqrLength > maxLength * maxLength) {
        return vector / std::sqrt(sqrLength) * maxLength;
    }
    return vector;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Keeps rounding errors out of acos, which is defined only on -1..1.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Only the side of axis matters, not its length: right to up is +90 about forward and -90
    // about back.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < 1e-15f) {
        return zero();
    }
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) is 6 / 4 = 1.5 times it, so (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    // With a near-zero planeNormal the projection is zero and vector comes back unchanged.
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    // inNormal must have unit length, since the formula does not divide by its square.
    return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Critically damped spring (see Mathf::SmoothDamp), the speed limit applied to the whole vector.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float k = omega * deltaTime;
    const float exp = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
    // With maxSpeed 10 and smoothTime 0.5 the offset is capped at 5, so a target 20 away pulls as
    // if it were 5 away.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 clampedTarget = current - change;
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    // Uses temp, which was built from the old velocity, so these two steps cannot be swapped.
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 result = clampedTarget + (change + temp) * exp;
    // Never overshoot the target.
    if (Dot(target - current, result - target) > 0.0f) {
        result = target;
        // Clearing the velocity with the snap lets the next call start at rest.
        currentVelocity = zero();
    }
    return result;
}

std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    return out << v.ToString();
}

}  // namespace Engine
