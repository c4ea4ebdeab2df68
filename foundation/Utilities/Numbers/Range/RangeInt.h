#pragma once

#include <cstdint>

#include "engine/Serialization/FieldVisitor.h"
#include "foundation/Utilities/Numbers/RandomExtensions.h"

namespace Utilities::Numbers::Range {

// An authored integer interval; min <= max is not enforced.
struct RangeInt {
    std::int32_t min = 0;
    std::int32_t max = 0;

    RangeInt() = default;
    RangeInt(std::int32_t min_, std::int32_t max_) : min(min_), max(max_) {}

    // Both ends included.
    bool Check(std::int32_t value) const { return min <= value && value <= max; }
    // In [min, max): max itself is never drawn; min when min == max. Throws
    // ::Engine::ArgumentException when min > max.
    std::int32_t GetRandom() const { return GetRandom(RandomExtensions::Random()); }
    std::int32_t GetRandom(RandomExtensions::Generator& random) const {
        return RandomExtensions::RangeInt(random, min, max);
    }

    void Visit(::Engine::FieldVisitor& v) {
        v("min", min);
        v("max", max);
    }
};

}  // namespace Utilities::Numbers::Range
