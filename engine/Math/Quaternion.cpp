#include "engine/Math/Quaternion.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace Engine {

namespace {

constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// The quaternion of an orthonormal basis given as matrix columns (right, up, forward).
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

// a * wa + b * wb, normalised.
Quaternion Blend(const Quaternion& a, const Quaternion& b, float wa, float wb) {
    return Quaternion::Normalize(
        {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Vector3 AnyPerpendicular(const Vector3& v) {
    const Vector3 helper = Mathf::Abs(v.x) < 0.9f ? Vector3::right() : Vector3::up();
    return Vector3::Cross(v, helper).normalized();
}

// Degrees wrapped into [0, 360).
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    const float result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}

// Sine and cosine of half an angle in degrees. Most turns are about one or two axes: a zero
// angle gives what the library gives for it (sin keeps the zero's sign, cos is 1) without the
// calls.
struct HalfTurn {
    explicit HalfTurn(float degrees) {
        const float half = degrees * Mathf::Deg2Rad * 0.5f;
        if (half == 0.0f) {
            sin = half;
            cos = 1.0f;
        } else {
            sin = std::sin(half);
            cos = std::cos(half);
        }
    }
    float sin;
    float cos;
};

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    if (x == 0.0f && (y == 0.0f || z == 0.0f)) {
        // A turn about y or z alone (most are): the products below with the two identities
        // give that axis's quaternion as it stands, save that a zero sine comes out as +0.
        const bool aboutY = y != 0.0f;
        const HalfTurn turn(aboutY ? y : z);
        if (std::isfinite(turn.sin) && std::isfinite(turn.cos)) {
            const float sin = turn.sin == 0.0f ? 0.0f : turn.sin;
            return aboutY ? Quaternion{0.0f, sin, 0.0f, turn.cos} : Quaternion{0.0f, 0.0f, sin, turn.cos};
        }
    }
    const HalfTurn hx(x);
    const HalfTurn hy(y);
    const HalfTurn hz(z);
    const Quaternion qx{hx.sin, 0.0f, 0.0f, hx.cos};
    const Quaternion qy{0.0f, hy.sin, 0.0f, hy.cos};
    const Quaternion qz{0.0f, 0.0f, hz.sin, hz.cos};
    // z is applied first, then x, then y.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const Vector3 unit = axis.normalized();
    if (unit.sqrMagnitude() == 0.0f) {
        return identity();
    }
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) {
        return identity();
    }
    Vector3 right = Vector3::Cross(up, f);
    if (right.sqrMagnitude() < 1e-12f) {
        // up gives no roll reference: take the shortest turn from the z axis.
        return FromToRotation(Vector3::forward(), f);
    }
    right = right / right.magnitude();
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) {
        return identity();
    }
    const float dot = Vector3::Dot(a, b);
    if (dot < -1.0f + 1e-6f) {
        const Vector3 axis = AnyPerpendicular(a);
        return {axis.x, axis.y, axis.z, 0.0f};  // half a turn
    }
    const Vector3 c = Vector3::Cross(a, b);
    return Normalize({c.x, c.y, c.z, 1.0f + dot});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float dot = Dot(a, b);
    if (dot < 0.0f) {  // the shorter arc
        end = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    if (dot > 0.9995f) {
        // The lerp of a and end: their dot (the negated one's is the negation exactly) is
        // positive, so the lerp's weight of end is t itself.
        return Blend(a, end, 1.0f - t, t);
    }
    const float theta = std::acos(Mathf::Min(dot, 1.0f));
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Blend(a, end, wa, wb);
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Blend(a, b, 1.0f - t, t * sign);
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Vector3 Quaternion::eulerAngles() const {
    // Read the angles off the rotation matrix R = Ry * Rx * Rz, in double precision.
    const Quaternion q = Normalize(*this);
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    const double m12 = 2.0 * (qy * qz - qx * qw);
    double ax, ay, az;
    if (std::abs(m12) < 1.0 - 1e-7) {
        ax = std::asin(-m12);
        ay = std::atan2(2.0 * (qx * qz + qy * qw), 1.0 - 2.0 * (qx * qx + qy * qy));
        az = std::atan2(2.0 * (qx * qy + qz * qw), 1.0 - 2.0 * (qx * qx + qz * qz));
    } else {
        // Looking straight up or down: z and y turn about the same axis; put it all in y.
        ax = m12 < 0.0 ? 3.14159265358979323846 / 2.0 : -3.14159265358979323846 / 2.0;
        ay = std::atan2(-2.0 * (qx * qz - qy * qw), 1.0 - 2.0 * (qy * qy + qz * qz));
        az = 0.0;
    }
    return {WrapDegrees(ax * kRad2Deg), WrapDegrees(ay * kRad2Deg), WrapDegrees(az * kRad2Deg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    const float s = std::sqrt(1.0f - w * w);
    axis = s < 1e-6f ? Vector3::right() : Vector3{q.x / s, q.y / s, q.z / s};
}

float& Quaternion::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Invalid Quaternion index " + std::to_string(index));
    }
}

float Quaternion::operator[](int index) const {
    return const_cast<Quaternion&>(*this)[index];
}

std::string Quaternion::ToString() const {
    return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", x, y, z, w);
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
    return out << q.ToString();
}

}  // namespace Engine
