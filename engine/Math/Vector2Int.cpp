/*
 * Holds the out-of-line parts of the integer vector: checked indexing, in-place clamping and text
 * output, with streaming going through ToString.
 */
#include "engine/Math/Vector2Int.h"

#include <fmt/format.h>

#include <ostream>
#include <stdexcept>

namespace Engine {

int& Vector2Int::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Invalid Vector2Int index " + std::to_string(index));
    }
}

int Vector2Int::operator[](int index) const {
    return const_cast<Vector2Int&>(*this)[index];
}

void Vector2Int::Clamp(const Vector2Int& min, const Vector2Int& max) {
    // The upper bound is applied last, so it wins if min exceeds max: x 5 with min 8 and max 3
    // gives 3.
    x = Mathf::Min(Mathf::Max(x, min.x), max.x);
    y = Mathf::Min(Mathf::Max(y, min.y), max.y);
}

std::string Vector2Int::ToString() const {
    return fmt::format("({}, {})", x, y);
}

std::ostream& operator<<(std::ostream& out, const Vector2Int& v) {
    return out << v.ToString();
}

}  // namespace Engine
