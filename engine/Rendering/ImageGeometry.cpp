/*
 * Turns an Image into a triangle list appended to the caller's vector, which is never cleared
 * here. Append picks the path: one quad for plain images, up to nine for sliced ones, a cropped
 * quad for linear fills and a fan for radial fills. The fills are worked out in a unit square with
 * y pointing up and then mapped to the rectangle, where the same point also serves as texture
 * coordinate. A partial fill thus uncovers the sprite instead of squeezing it.
 */
#include "engine/Rendering/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Math/Mathf.h"

namespace Engine {
namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

UIVertex At(const Rect& rect, const Vector2& normalised, const Color& color) {
    return {rect.xMin() + normalised.x * rect.width,
            rect.yMin() + normalised.y * rect.height,
            normalised.x,
            normalised.y,
            color.r,
            color.g,
            color.b,
            color.a};
}

// Where a ray from a point of the unit square leaves it. Near-zero components count as zero,
// so rays along an edge stay on it.
Vector2 Exit(const Vector2& from, float degrees) {
    // The ray is cut at the nearer of the two sides it heads for. From the centre at 0 degrees
    // only x moves, t is 0.5 and the exit is (1, 0.5); at 45 degrees both sides give t of about
    // 0.707 and the exit is the corner (1, 1).
    float dx = std::cos(degrees * kDegrees);
    float dy = std::sin(degrees * kDegrees);
    // The cosine of 90 degrees can come out as a tiny negative number. From (0, 0) that would aim
    // at the left side, give t 0 and end the ray where it began, instead of at (0, 1).
    dx = std::abs(dx) < 1e-6f ? 0.0f : dx;
    dy = std::abs(dy) < 1e-6f ? 0.0f : dy;
    float t = 1e9f;
    if (dx != 0.0f) {
        t = std::min(t, ((dx > 0 ? 1.0f : 0.0f) - from.x) / dx);
    }
    if (dy != 0.0f) {
        t = std::min(t, ((dy > 0 ? 1.0f : 0.0f) - from.y) / dy);
    }
    return {Mathf::Clamp01(from.x + dx * t), Mathf::Clamp01(from.y + dy * t)};
}

// How far round from `start` an angle lies in the sweep's direction, in 0..360.
float Along(float degrees, float start, bool clockwise) {
    const float turn = clockwise ? start - degrees : degrees - start;
    // Rounding down wraps negative turns too: from start 0, an angle of 90 taken clockwise is a
    // turn of -90, which becomes 270.
    return turn - 360.0f * std::floor(turn / 360.0f);
}

struct Sweep {
    Vector2 pivot;
    float start;  // degrees, counter-clockwise from +x, at fill 0
    float range;  // degrees swept at fill 1
};

// Radial90 turns round a corner, Radial180 round an edge's middle (both start at the edge
// the direction meets first), Radial360 round the centre from the origin's edge.
Sweep SweepOf(Image::FillMethod method, int origin, bool clockwise) {
    // The origin indexes the tables below, so it must already be within 0..3. For Radial90 at
    // origin 0 the pivot is (0, 0) and first is 90: clockwise runs from 90 down to 0,
    // counter-clockwise from 0 up to 90. Both cover the same quarter turn.
    const auto o = static_cast<float>(origin);
    if (method == Image::FillMethod::Radial90) {
        static constexpr std::array<Vector2, 4> kCorners = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
        const float first = 90.0f - 90.0f * o;
        return {kCorners[static_cast<std::size_t>(origin)], clockwise ? first : first - 90.0f, 90.0f};
    }
    if (method == Image::FillMethod::Radial180) {
        static constexpr std::array<Vector2, 4> kEdges = {{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
        const float first = 180.0f - 90.0f * o;
        return {kEdges[static_cast<std::size_t>(origin)], clockwise ? first : first - 180.0f, 180.0f};
    }
    return {{0.5f, 0.5f}, -90.0f + 90.0f * o, 360.0f};
}

}  // namespace

void ImageGeometry::Quad(const Rect& rect, float u0, float v0, float u1, float v1, const Color& color,
                         std::vector<UIVertex>& out) {
    // Corners run from (xMin, yMin) along the bottom and round; the two triangles share the
    // diagonal from corner 0 to corner 2.
    const UIVertex corners[4] = {{rect.xMin(), rect.yMin(), u0, v0, color.r, color.g, color.b, color.a},
                                 {rect.xMax(), rect.yMin(), u1, v0, color.r, color.g, color.b, color.a},
                                 {rect.xMax(), rect.yMax(), u1, v1, color.r, color.g, color.b, color.a},
                                 {rect.xMin(), rect.yMax(), u0, v1, color.r, color.g, color.b, color.a}};
    out.insert(out.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

void ImageGeometry::Append(const Image& image, const Rect& rect, const Sprite& sprite, const Color& color,
                           std::vector<UIVertex>& out) {
    if (image.type() == Image::Type::Sliced) {
        Sliced(rect, sprite, color, out);
        return;
    }
    if (image.type() != Image::Type::Filled) {
        Quad(rect, 0, 0, 1, 1, color, out);
        return;
    }
    const float amount = image.fillAmount();
    if (amount <= 0.0f) {
        return;
    }
    switch (image.fillMethod()) {
        case Image::FillMethod::Horizontal:
        case Image::FillMethod::Vertical:
            // The clamps keep an out-of-range origin usable; in the radial case they also keep the
            // table lookups in SweepOf within bounds.
            Linear(rect, amount, image.fillMethod() == Image::FillMethod::Vertical,
                   std::clamp(image.fillOrigin(), 0, 1), color, out);
            break;
        default:
            Radial(rect, amount, image.fillMethod(), std::clamp(image.fillOrigin(), 0, 3),
                   image.fillClockwise(), color, out);
    }
}

void ImageGeometry::Sliced(const Rect& rect, const Sprite& sprite, const Color& color,
                           std::vector<UIVertex>& out) {
    const Vector4& b = sprite.border;
    // Besides choosing the plain quad, this keeps the divisions by the sprite's size below from
    // dividing by zero.
    if (sprite.size.x <= 0 || sprite.size.y <= 0 || (b.x + b.y + b.z + b.w) <= 0) {
        Quad(rect, 0, 0, 1, 1, color, out);
        return;
    }
    // Borders that do not fit the rectangle shrink together, keeping their proportion.
    const float sx = b.x + b.z > rect.width ? rect.width / (b.x + b.z) : 1.0f;
    const float sy = b.y + b.w > rect.height ? rect.height / (b.y + b.w) : 1.0f;
    // With left and right borders of 30 in a rectangle 40 wide, sx is 40/60 and each border
    // becomes 20, so they meet in the middle. The texture cuts below use the unscaled borders, so
    // a shrunken border still shows its whole strip of the sprite.
    const float xs[4] = {rect.xMin(), rect.xMin() + b.x * sx, rect.xMax() - b.z * sx, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + b.y * sy, rect.yMax() - b.w * sy, rect.yMax()};
    const float us[4] = {0, b.x / sprite.size.x, 1 - b.z / sprite.size.x, 1};
    const float vs[4] = {0, b.y / sprite.size.y, 1 - b.w / sprite.size.y, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Columns and rows without extent, such as those of a missing border, add no
            // triangles.
            if (xs[column + 1] > xs[column] && ys[row + 1] > ys[row]) {
                Quad(Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]), us[column], vs[row],
                     us[column + 1], vs[row + 1], color, out);
            }
        }
    }
}

void ImageGeometry::Linear(const Rect& rect, float amount, bool vertical, int origin, const Color& color,
                           std::vector<UIVertex>& out) {
    // An amount of 0.25 covers 0 to 0.25 from origin 0, and 0.75 to 1 from origin 1.
    const float from = origin == 0 ? 0.0f : 1.0f - amount;
    const float to = origin == 0 ? amount : 1.0f;
    if (vertical) {
        Quad(Rect(rect.xMin(), rect.yMin() + rect.height * from, rect.width, rect.height * amount), 0, from,
             1, to, color, out);
    } else {
        Quad(Rect(rect.xMin() + rect.width * from, rect.yMin(), rect.width * amount, rect.height), from, 0,
             to, 1, color, out);
    }
}

// A fan from the pivot over the square's edge: the edge points where the sweep begins and
// ends and every corner in between.
void ImageGeometry::Radial(const Rect& rect, float amount, Image::FillMethod method, int origin,
                           bool clockwise, const Color& color, std::vector<UIVertex>& out) {
    // Traced for Radial90, origin 0, clockwise, amount 1: the edge starts at (0, 1), passes the
    // corner (1, 1) at 45 degrees and ends at (1, 0), giving two triangles that fill the square.
    // With amount 0.5 the sweep ends at (1, 1) and one triangle remains.
    const Sweep sweep = SweepOf(method, origin, clockwise);
    const float swept = sweep.range * Mathf::Clamp01(amount);
    const float end = clockwise ? sweep.start - swept : sweep.start + swept;
    struct Point {
        float along;
        Vector2 at;
    };
    std::vector<Point> edge = {{0.0f, Exit(sweep.pivot, sweep.start)}};
    static constexpr std::array<Vector2, 4> kCorners = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (const Vector2& corner : kCorners) {
        const Vector2 offset = corner - sweep.pivot;
        // A corner that is the pivot itself has no direction to measure.
        if (offset.sqrMagnitude() < 1e-8f) {
            continue;
        }
        const float along = Along(std::atan2(offset.y, offset.x) / kDegrees, sweep.start, clockwise);
        // Corners at either end of the sweep are already there as exit points; the margin keeps
        // rounding from adding them again as slivers.
        if (along > 1e-4f && along < swept - 1e-4f) {
            edge.push_back({along, corner});
        }
    }
    // The corner table is not in sweep order. The first point stays outside the sort because it
    // opens the fan.
    std::sort(edge.begin() + 1, edge.end(), [](const Point& a, const Point& b) { return a.along < b.along; });
    edge.push_back({swept, Exit(sweep.pivot, end)});
    const UIVertex pivot = At(rect, sweep.pivot, color);
    for (std::size_t i = 0; i + 1 < edge.size(); ++i) {
        out.insert(out.end(), {pivot, At(rect, edge[i].at, color), At(rect, edge[i + 1].at, color)});
    }
}

}  // namespace Engine
