/*
 * Converts float colours to bytes and blends byte colours. Both paths round to the nearest value
 * and clamp before narrowing, so results saturate at 0 or 255 and do not wrap.
 */
#include "engine/Math/Color32.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>

namespace Engine {

namespace {

std::uint8_t ToByte(float unit) {
    // 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(unit) * 255.0f));
}

std::uint8_t LerpByte(std::uint8_t x, std::uint8_t y, float t) {
    // Works in float so that y below x gives a negative difference. From 100 to 200 with t = 2 the
    // value is 300, stored as 255.
    const float value = static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t;
    return static_cast<std::uint8_t>(Mathf::Clamp(std::round(value), 0.0f, 255.0f));
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(const Color32& x, const Color32& y, float t) {
    return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t), LerpByte(x.a, y.a, t)};
}

std::string Color32::ToString() const {
    return fmt::format("RGBA({}, {}, {}, {})", r, g, b, a);
}

std::ostream& operator<<(std::ostream& out, const Color32& c) {
    return out << c.ToString();
}

}  // namespace Engine
