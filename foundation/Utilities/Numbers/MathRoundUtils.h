#pragma once

#include <cstdint>

namespace KalvoraGames::Zelvane {

class MathRoundUtils {
public:
    enum class ERoundMode { Floor = 0, Ceil = 1 };

    MathRoundUtils() = delete;

    // Floor: the largest integer not above value; any other mode: the smallest integer not
    // below it. Saturates at the ends of the result type; NaN gives 0.
    static std::int32_t Round(float value, ERoundMode roundMode);
    static std::int64_t Round(double value, ERoundMode roundMode);
    // radix < 0: 0; radix 0: 1; else value to the power radix, wrapping modulo 2^32.
    static std::int32_t Pow(std::int32_t value, std::int32_t radix);
};

}  // namespace KalvoraGames::Zelvane
