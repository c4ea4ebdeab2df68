#pragma once

#include <cmath>
#include <compare>
#include <concepts>
#include <type_traits>

namespace KalvoraGames::Base {

// Three-way comparison with the ordering rules of the helpers that clamp and search:
// negative, zero or positive. Floating-point values order as a total order in which NaN
// is below every number and equal to itself (so clamping a NaN yields the minimum).
template <typename T>
int CompareTo(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(a)) {
            return std::isnan(b) ? 0 : -1;
        }
        if (std::isnan(b)) {
            return 1;
        }
        return a < b ? -1 : (b < a ? 1 : 0);
    } else if constexpr (std::three_way_comparable<T>) {
        auto order = a <=> b;
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    } else {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
}

}  // namespace KalvoraGames::Base
