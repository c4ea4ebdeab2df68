#pragma once

#include <iosfwd>
#include <string>

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine {

// An axis-aligned rectangle: position (x, y) of its minimum corner and its size.
// A negative width or height is allowed; min/max then swap sides as the fields say.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr float xMin() const { return Mathf::Min(x, x + width); }
    constexpr float xMax() const { return Mathf::Max(x, x + width); }
    constexpr float yMin() const { return Mathf::Min(y, y + height); }
    constexpr float yMax() const { return Mathf::Max(y, y + height); }

    void SetPosition(const Vector2& p) {
        x = p.x;
        y = p.y;
    }
    void SetSize(const Vector2& s) {
        width = s.x;
        height = s.y;
    }
    // Moves the rectangle so that its centre is c, keeping its size.
    void SetCenter(const Vector2& c) {
        x = c.x - width / 2.0f;
        y = c.y - height / 2.0f;
    }
    // Moves one edge, keeping the opposite one.
    void SetXMin(float value);
    void SetXMax(float value);
    void SetYMin(float value);
    void SetYMax(float value);
    void Set(float newX, float newY, float newWidth, float newHeight) {
        *this = {newX, newY, newWidth, newHeight};
    }

    // Minimum edges inclusive, maximum edges exclusive.
    bool Contains(const Vector2& point) const;
    bool Contains(const Vector3& point) const { return Contains(Vector2{point.x, point.y}); }
    // True when the interiors overlap (touching edges do not).
    bool Overlaps(const Rect& other) const;
    // Point at normalised coordinates (0..1 each, clamped) inside the rectangle, and back.
    static Vector2 NormalizedToPoint(const Rect& rect, const Vector2& normalized);
    static Vector2 PointToNormalized(const Rect& rect, const Vector2& point);

    std::string ToString() const;

    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& r);

}  // namespace Engine
