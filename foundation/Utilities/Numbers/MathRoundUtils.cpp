/*
 * Rounds floating-point values to saturated integers and raises integers to wrapped powers. Both
 * Round overloads first settle on a whole number and then leave the range check and conversion to
 * Saturate.
 */
#include "foundation/Utilities/Numbers/MathRoundUtils.h"

#include <cmath>
#include <limits>

namespace KalvoraGames::Zelvane {
namespace {

template <typename Int>
Int Saturate(double whole) {
    if (std::isnan(whole)) {
        return 0;
    }
    // Compared as long double so the 64-bit bounds are exact.
    auto value = static_cast<long double>(whole);
    // Including equality matters where long double is no wider than double: the 64-bit maximum
    // then becomes 2^63, a value the cast could not take.
    if (value >= static_cast<long double>(std::numeric_limits<Int>::max())) {
        return std::numeric_limits<Int>::max();
    }
    if (value <= static_cast<long double>(std::numeric_limits<Int>::min())) {
        return std::numeric_limits<Int>::min();
    }
    return static_cast<Int>(whole);
}

}  // namespace

std::int32_t MathRoundUtils::Round(float value, ERoundMode roundMode) {
    float whole = roundMode == ERoundMode::Floor ? std::floor(value) : std::ceil(value);
    // Widening float to double is exact, so the range check sees the same whole number.
    return Saturate<std::int32_t>(static_cast<double>(whole));
}

std::int64_t MathRoundUtils::Round(double value, ERoundMode roundMode) {
    double whole = roundMode == ERoundMode::Floor ? std::floor(value) : std::ceil(value);
    return Saturate<std::int64_t>(whole);
}

std::int32_t MathRoundUtils::Pow(std::int32_t value, std::int32_t radix) {
    if (radix < 0) {
        return 0;
    }
    // Squaring in unsigned arithmetic gives the same wrapped product as multiplying radix times.
    std::uint32_t base = static_cast<std::uint32_t>(value);
    std::uint32_t result = 1;
    // For value 3 and radix 5 (binary 101), result becomes 3, base grows to 9 and 81, and the last
    // bit gives 3 * 81 = 243.
    for (auto e = static_cast<std::uint32_t>(radix); e != 0; e >>= 1) {
        if ((e & 1u) != 0) {
            result *= base;
        }
        base *= base;
    }
    return static_cast<std::int32_t>(result);
}

}  // namespace KalvoraGames::Zelvane
