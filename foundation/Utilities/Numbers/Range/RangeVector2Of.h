#pragma once

#include "engine/Serialization/FieldVisitor.h"
#include "foundation/Utilities/Numbers/RandomExtensions.h"

namespace Utilities::Numbers::Range {

// One authored interval per component of a two-component vector: TRange is the interval
// of one component (RangeFloat, RangeInt) and TVector the vector it checks and draws.
template <class TRange, class TVector>
struct RangeVector2Of {
    TRange x;
    TRange y;

    RangeVector2Of() = default;
    RangeVector2Of(TRange x_, TRange y_) : x(x_), y(y_) {}

    // Every component passes the check of its own range.
    bool Check(const TVector& value) const { return x.Check(value.x) && y.Check(value.y); }
    TVector GetRandom() const { return GetRandom(RandomExtensions::Random()); }
    // One draw per component, in the order x, y, all from the same generator.
    TVector GetRandom(RandomExtensions::Generator& random) const {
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
