/*
 * Edits and queries an axis-aligned box held as centre and extents. Encapsulate works on corners
 * and goes through SetMinMax to convert back, while the queries derive both corners afresh on each
 * call.
 */
#include "engine/Math/Bounds.h"

#include <fmt/format.h>

#include <ostream>

namespace Engine {

// Corners are not reordered: min 3 with max 1 gives an extent of -1, and Contains then fails for
// every point.
void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

// Adding two opposite corners is enough, because they span the whole box.
void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
}

void Bounds::Expand(float amount) {
    // Expand(2) turns an extent of 1 into 2, so the size grows from 2 to 4.
    extents += Vector3{amount, amount, amount} * 0.5f;
}

void Bounds::Expand(const Vector3& amount) {
    extents += amount * 0.5f;
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min(), hi = max();
    const Vector3 otherLo = other.min(), otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

// Clamps per axis: for a box from 0 to 2, x = 5 becomes 2 and x = 1 stays.
Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    return Vector3::Max(min(), Vector3::Min(max(), point));
}

float Bounds::SqrDistance(const Vector3& point) const {
    return (ClosestPoint(point) - point).sqrMagnitude();
}

std::string Bounds::ToString() const {
    return fmt::format("Center: {}, Extents: {}", center.ToString(), extents.ToString());
}

std::ostream& operator<<(std::ostream& out, const Bounds& b) {
    return out << b.ToString();
}

}  // namespace Engine
