#pragma once

#include <cstdint>

namespace Utilities::Numbers {

class MathUtility {
public:
    MathUtility() = delete;

    // value wrapped into [min, max) by floor division (max wraps to min, min - 1 to max - 1);
    // value unchanged when min == max. Computed in 64 bits, so ranges spanning most of the
    // int range do not overflow.
    static std::int32_t Loop(std::int32_t value, std::int32_t min, std::int32_t max);
};

}  // namespace Utilities::Numbers
