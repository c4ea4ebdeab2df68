#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/Math/Color.h"

namespace Engine {

// An RGBA colour of bytes (0..255), the pixel format of images. Converts implicitly from
// and to Color (components clamped to 0..1 and rounded to the nearest byte).
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    Color32(const Color& c);            // NOLINT(google-explicit-constructor)
    constexpr operator Color() const {  // NOLINT(google-explicit-constructor)
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    static Color32 Lerp(const Color32& x, const Color32& y, float t);
    static Color32 LerpUnclamped(const Color32& x, const Color32& y, float t);

    std::string ToString() const;

    friend constexpr bool operator==(const Color32& x, const Color32& y) = default;
};

std::ostream& operator<<(std::ostream& out, const Color32& c);

}  // namespace Engine
