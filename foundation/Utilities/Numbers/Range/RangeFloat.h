/*
 * Pairs two float bounds that can be serialized, tested against and drawn from, with the drawing
 * left to RandomExtensions.
 */
#pragma once

#include "engine/Serialization/FieldVisitor.h"
#include "foundation/Utilities/Numbers/RandomExtensions.h"

namespace Utilities::Numbers::Range {

// An authored float interval; min <= max is not enforced.
struct RangeFloat {
    float min = 0.0f;
    float max = 0.0f;

    RangeFloat() = default;
    RangeFloat(float min_, float max_) : min(min_), max(max_) {}

    // Both ends excluded.
    bool Check(float value) const { return min < value && value < max; }
    // Advances the shared generator; pass a seeded one to the other overload for repeatable draws.
    float GetRandom() const { return GetRandom(RandomExtensions::Random()); }
    // A draw can equal min, which Check rejects.
    float GetRandom(RandomExtensions::Generator& random) const {
        return RandomExtensions::RangeFloat(random, min, max);
    }

    void Visit(::Engine::FieldVisitor& v) {
        v("min", min);
        v("max", max);
    }
};

}  // namespace Utilities::Numbers::Range
