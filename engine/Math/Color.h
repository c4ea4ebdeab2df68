/*
 * Defines a four-float colour value with named constants, blending and component-wise arithmetic,
 * much of it constexpr. Lerp limits the blend factor and passes on to LerpUnclamped, and equality
 * goes through Vector4 so that both types share one tolerance. Nothing here clamps the components
 * themselves, so sums and scaled colours can leave 0..1. Arithmetic treats alpha like the other
 * three components.
 */
#pragma once

#include <iosfwd>
#include <string>

#include "engine/Math/Mathf.h"
#include "engine/Math/Vector4.h"

namespace Engine {

// A linear RGBA colour with float components, normally in 0..1. == compares approximately
// (as Vector4 ==); Equals compares exactly. Converts implicitly from and to Vector4.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Alpha starts at 0, so a default Color equals clear(), whereas the constructor taking r, g
    // and b alone gives an opaque colour.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(const Vector4& v)
        : r(v.x), g(v.y), b(v.z), a(v.w) {}                      // NOLINT(google-explicit-constructor)
    constexpr operator Vector4() const { return {r, g, b, a}; }  // NOLINT(google-explicit-constructor)

    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Not pure (1, 1, 0): green is a little below 1 and blue a little above 0, so comparing with a
    // hand-written pure yellow fails under Equals.
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // A factor outside 0..1 extrapolates: from 0 to 0.5 with t = 2 a component becomes 1.
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    // Hue, saturation and value (each 0..1) to an opaque colour, and back.
    static Color HSVToRGB(float h, float s, float v);
    // Alpha is not returned, so a round trip through HSVToRGB gives alpha 1 and the caller must
    // restore the original.
    static void RGBToHSV(const Color& color, float& h, float& s, float& v);

    // Perceived brightness (0.299 r + 0.587 g + 0.114 b).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out; RGBToHSV uses this result as the value component.
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    // Component by index 0..3 (r, g, b, a); throws std::out_of_range otherwise.
    float& operator[](int index);
    // Returns a copy, so a const Color cannot be changed through it.
    float operator[](int index) const;
    bool Equals(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    std::string ToString() const;

    // Alpha is added too: red() + green() has alpha 2, not 1.
    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Component-wise product (tinting).
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Scaling also affects opacity: white() * 0.5f has alpha 0.5. Restore alpha afterwards when
    // only the brightness should change.
    friend constexpr Color operator*(const Color& x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, const Color& x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator/(const Color& x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    // Being approximate, this is not transitive, so it does not suit hashing or grouping by equal
    // colours; use Equals for an exact match.
    friend constexpr bool operator==(const Color& x, const Color& y) {
        return Vector4{x.r, x.g, x.b, x.a} == Vector4{y.r, y.g, y.b, y.a};
    }
    friend constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }
};

std::ostream& operator<<(std::ostream& out, const Color& c);

}  // namespace Engine
