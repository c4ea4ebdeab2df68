#include "foundation/Utilities/Numbers/MathUtility.h"

namespace Utilities::Numbers {

std::int32_t MathUtility::Loop(std::int32_t value, std::int32_t min, std::int32_t max) {
    std::int64_t span = static_cast<std::int64_t>(max) - min;
    std::int64_t d = static_cast<std::int64_t>(value) - min;
    std::int64_t q = span == 0 ? 0 : d / span;
    if (d < 0 && d != q * span) {
        q -= 1;
    }
    std::int64_t result = static_cast<std::int64_t>(value) - q * span;
    // Within [min, max) for min < max; for min > max the result can leave the int range, and
    // then wraps.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(result)));
}

}  // namespace Utilities::Numbers
