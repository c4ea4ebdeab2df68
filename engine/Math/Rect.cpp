/*
 * Edits rectangle edges, tests points and overlaps, and maps between points and normalised
 * coordinates. The tests go through xMin() to yMax(), so they also hold for negative sizes, while
 * the setters and mappings work on the raw fields.
 */
#include "engine/Math/Rect.h"

#include <fmt/format.h>

#include <ostream>

namespace Engine {

void Rect::SetXMin(float value) {
    // Read before x changes: x 2, width 8 and value 4 give x 4, width 6.
    const float oldMax = x + width;
    x = value;
    width = oldMax - value;
}

void Rect::SetXMax(float value) {
    width = value - x;
}

void Rect::SetYMin(float value) {
    const float oldMax = y + height;
    y = value;
    height = oldMax - value;
}

void Rect::SetYMax(float value) {
    height = value - y;
}

bool Rect::Contains(const Vector2& point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

// Normalised 0 maps to x and 1 to x + width, so with a negative width 0 is the right-hand side.
Vector2 Rect::NormalizedToPoint(const Rect& rect, const Vector2& normalized) {
    return {Mathf::Lerp(rect.x, rect.x + rect.width, normalized.x),
            Mathf::Lerp(rect.y, rect.y + rect.height, normalized.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rect, const Vector2& point) {
    return {Mathf::InverseLerp(rect.x, rect.x + rect.width, point.x),
            Mathf::InverseLerp(rect.y, rect.y + rect.height, point.y)};
}

std::string Rect::ToString() const {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", x, y, width, height);
}

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << r.ToString();
}

}  // namespace Engine
