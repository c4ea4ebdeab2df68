/*
 * Computes minima, maxima, averages, rounded and absolute values of vectors, without keeping any
 * state. Conversions to integer vectors run in two steps: each component is first rounded to a
 * whole float, then ToInt brings it into the int range. Integer sums and negations go through
 * unsigned arithmetic, where overflow wraps instead of being undefined.
 */
#include "foundation/Utilities/Engine/VectorsExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "engine/Math/Mathf.h"

namespace Utilities::Engine {
namespace {

int ToInt(float whole) {
    if (std::isnan(whole)) {
        return 0;
    }
    // This constant is 2^31, one above the largest int, which float cannot hold exactly. The next
    // lower float is 2147483520 and fits.
    if (whole >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    // The int minimum, -2^31, is exact in float and a valid result, so the test is strict and lets
    // it reach the cast.
    if (whole < -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(whole);
}

// Ties go to the even neighbour: 1.5 and 2.5 both give 2.
float RoundHalfEven(float f) { return ::Engine::Mathf::Round(f); }

// For 2147483647 and 1 the unsigned sum is 2^31, which comes back as -2147483648.
std::int32_t WrappingSum(std::initializer_list<int> values) {
    std::uint32_t sum = 0;
    for (int v : values) {
        sum += static_cast<std::uint32_t>(v);
    }
    return static_cast<std::int32_t>(sum);
}

// For -5 the unsigned form is 4294967291, and subtracting it from 0 wraps to 5.
int WrappingAbs(int v) {
    return v < 0 ? static_cast<int>(0u - static_cast<std::uint32_t>(v)) : v;
}

}  // namespace

float VectorsExtensions::Min(const ::Engine::Vector2& v) { return std::min(v.x, v.y); }
float VectorsExtensions::Min(const ::Engine::Vector3& v) { return std::min({v.x, v.y, v.z}); }
float VectorsExtensions::Min(const ::Engine::Vector4& v) { return std::min({v.x, v.y, v.z, v.w}); }
// The comparison is done on ints and only the winner is converted, so a magnitude above 2^24 may
// be rounded: 16777217 becomes 16777216.
float VectorsExtensions::Min(const ::Engine::Vector2Int& v) { return static_cast<float>(std::min(v.x, v.y)); }
float VectorsExtensions::Min(const ::Engine::Vector3Int& v) { return static_cast<float>(std::min({v.x, v.y, v.z})); }
float VectorsExtensions::Max(const ::Engine::Vector2& v) { return std::max(v.x, v.y); }
float VectorsExtensions::Max(const ::Engine::Vector3& v) { return std::max({v.x, v.y, v.z}); }
float VectorsExtensions::Max(const ::Engine::Vector4& v) { return std::max({v.x, v.y, v.z, v.w}); }
int VectorsExtensions::Max(const ::Engine::Vector2Int& v) { return std::max(v.x, v.y); }
int VectorsExtensions::Max(const ::Engine::Vector3Int& v) { return std::max({v.x, v.y, v.z}); }

// Components 3 and 4 give 3.5. Two components of 2147483647 wrap to a sum of -2 and so average -1.
float VectorsExtensions::Average(const ::Engine::Vector2Int& v) {
    return static_cast<float>(WrappingSum({v.x, v.y})) * 0.5f;
}
float VectorsExtensions::Average(const ::Engine::Vector3Int& v) {
    return static_cast<float>(WrappingSum({v.x, v.y, v.z})) / 3.0f;
}

::Engine::Vector2 VectorsExtensions::Floor(const ::Engine::Vector2& v) { return {std::floor(v.x), std::floor(v.y)}; }
::Engine::Vector2 VectorsExtensions::Round(const ::Engine::Vector2& v) { return {RoundHalfEven(v.x), RoundHalfEven(v.y)}; }
::Engine::Vector2 VectorsExtensions::Ceil(const ::Engine::Vector2& v) { return {std::ceil(v.x), std::ceil(v.y)}; }
::Engine::Vector3 VectorsExtensions::Floor(const ::Engine::Vector3& v) {
    return {std::floor(v.x), std::floor(v.y), std::floor(v.z)};
}
::Engine::Vector3 VectorsExtensions::Round(const ::Engine::Vector3& v) {
    return {RoundHalfEven(v.x), RoundHalfEven(v.y), RoundHalfEven(v.z)};
}
::Engine::Vector3 VectorsExtensions::Ceil(const ::Engine::Vector3& v) {
    return {std::ceil(v.x), std::ceil(v.y), std::ceil(v.z)};
}

::Engine::Vector2Int VectorsExtensions::FloorToInt(const ::Engine::Vector2& v) {
    // Each component saturates on its own: {3e9f, -1.5f} gives {2147483647, -2}.
    return {ToInt(std::floor(v.x)), ToInt(std::floor(v.y))};
}
::Engine::Vector2Int VectorsExtensions::RoundToInt(const ::Engine::Vector2& v) {
    return {ToInt(RoundHalfEven(v.x)), ToInt(RoundHalfEven(v.y))};
}
::Engine::Vector2Int VectorsExtensions::CeilToInt(const ::Engine::Vector2& v) {
    return {ToInt(std::ceil(v.x)), ToInt(std::ceil(v.y))};
}
::Engine::Vector3Int VectorsExtensions::FloorToInt(const ::Engine::Vector3& v) {
    return {ToInt(std::floor(v.x)), ToInt(std::floor(v.y)), ToInt(std::floor(v.z))};
}
::Engine::Vector3Int VectorsExtensions::RoundToInt(const ::Engine::Vector3& v) {
    return {ToInt(RoundHalfEven(v.x)), ToInt(RoundHalfEven(v.y)), ToInt(RoundHalfEven(v.z))};
}
::Engine::Vector3Int VectorsExtensions::CeilToInt(const ::Engine::Vector3& v) {
    return {ToInt(std::ceil(v.x)), ToInt(std::ceil(v.y)), ToInt(std::ceil(v.z))};
}

::Engine::Vector2 VectorsExtensions::Abs(const ::Engine::Vector2& v) { return {std::fabs(v.x), std::fabs(v.y)}; }
::Engine::Vector3 VectorsExtensions::Abs(const ::Engine::Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
::Engine::Vector4 VectorsExtensions::Abs(const ::Engine::Vector4& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z), std::fabs(v.w)};
}
::Engine::Vector2Int VectorsExtensions::Abs(const ::Engine::Vector2Int& v) { return {WrappingAbs(v.x), WrappingAbs(v.y)}; }
::Engine::Vector3Int VectorsExtensions::Abs(const ::Engine::Vector3Int& v) {
    return {WrappingAbs(v.x), WrappingAbs(v.y), WrappingAbs(v.z)};
}

}  // namespace Utilities::Engine
