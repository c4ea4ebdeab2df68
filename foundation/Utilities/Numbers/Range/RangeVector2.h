#pragma once

#include <cstdint>

#include "engine/Math/Vector2.h"
#include "engine/Serialization/FieldVisitor.h"
#include "foundation/Utilities/Numbers/Range/RangeFloat.h"

namespace Utilities::Numbers::Range {

// One authored float interval per component.
struct RangeVector2 {
    RangeFloat x;
    RangeFloat y;

    RangeVector2() = default;
    RangeVector2(RangeFloat x_, RangeFloat y_) : x(x_), y(y_) {}

    // Every component passes the check of its own range.
    bool Check(const ::Engine::Vector2& value) const { return x.Check(value.x) && y.Check(value.y); }
    ::Engine::Vector2 GetRandom() const { return GetRandom(RandomExtensions::Random()); }
    // One draw per component, in the order x, y, all from the same generator.
    ::Engine::Vector2 GetRandom(RandomExtensions::Generator& random) const {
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
