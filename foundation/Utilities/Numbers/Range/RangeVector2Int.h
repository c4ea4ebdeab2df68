#pragma once

#include <cstdint>

#include "engine/Math/Vector2Int.h"
#include "engine/Serialization/FieldVisitor.h"
#include "foundation/Utilities/Numbers/Range/RangeInt.h"

namespace Utilities::Numbers::Range {

// One authored integer interval per component.
struct RangeVector2Int {
    RangeInt x;
    RangeInt y;

    RangeVector2Int() = default;
    RangeVector2Int(RangeInt x_, RangeInt y_) : x(x_), y(y_) {}

    // Every component passes the check of its own range.
    bool Check(const ::Engine::Vector2Int& value) const { return x.Check(value.x) && y.Check(value.y); }
    ::Engine::Vector2Int GetRandom() const { return GetRandom(RandomExtensions::Random()); }
    // One draw per component, in the order x, y, all from the same generator.
    ::Engine::Vector2Int GetRandom(RandomExtensions::Generator& random) const {
        auto xValue = x.GetRandom(random);
        auto yValue = y.GetRandom(random);
        return {xValue, yValue};
    }

    void Visit(::Engine::FieldVisitor& v) {
        v("x", x);
        v("y", y);
    }
};

}  // namespace Utilities::Numbers::Range
