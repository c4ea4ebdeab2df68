/*
 * Implements the parts of the float vector that need a branch, a square root or formatting:
 * checked indexing, normalising, stepping towards a target and projection.
 */
#include "engine/Math/Vector4.h"

#include <fmt/format.h>

#include <ostream>
#include <stdexcept>

namespace Engine {

float& Vector4::operator[](int index) {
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
            throw std::out_of_range("Invalid Vector4 index " + std::to_string(index));
    }
}

float Vector4::operator[](int index) const {
    return const_cast<Vector4&>(*this)[index];
}

Vector4 Vector4::normalized() const {
    const float length = magnitude();
    return length > 1e-5f ? *this / length : zero();
}

std::string Vector4::ToString() const {
    return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", x, y, z, w);
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // Equal points return early because the step below divides by the distance. A negative
    // maxDistanceDelta never snaps and moves away from the target.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    // From the origin towards (3, 4, 0, 0) with a step of 2, the distance is 5 and the result is
    // (1.2, 1.6, 0, 0).
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    const float sqrLength = b.sqrMagnitude();
    // Dividing by the squared length means b need not be a unit vector: a = (2, 3, 0, 0) on b =
    // (4, 0, 0, 0) gives 8 / 16 = 0.5 and so (2, 0, 0, 0).
    return sqrLength < 1e-15f ? zero() : b * (Dot(a, b) / sqrLength);
}

std::ostream& operator<<(std::ostream& out, const Vector4& v) {
    return out << v.ToString();
}

}  // namespace Engine
