/*
 * Holds the members of the integer vector that need formatting or exceptions, plus the in-place
 * clamp; stream output goes through ToString.
 */
#include "engine/Math/Vector3Int.h"

#include <fmt/format.h>

#include <ostream>
#include <stdexcept>

namespace Engine {

int& Vector3Int::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Invalid Vector3Int index " + std::to_string(index));
    }
}

int Vector3Int::operator[](int index) const {
    // The cast lets the const overload share the switch and its range check; the component is only
    // read and returned by value.
    return const_cast<Vector3Int&>(*this)[index];
}

void Vector3Int::Clamp(const Vector3Int& min, const Vector3Int& max) {
    // The upper bound is applied last, so it wins if min exceeds max.
    x = Mathf::Min(Mathf::Max(x, min.x), max.x);
    y = Mathf::Min(Mathf::Max(y, min.y), max.y);
    z = Mathf::Min(Mathf::Max(z, min.z), max.z);
}

std::string Vector3Int::ToString() const {
    return fmt::format("({}, {}, {})", x, y, z);
}

std::ostream& operator<<(std::ostream& out, const Vector3Int& v) {
    return out << v.ToString();
}

}  // namespace Engine
