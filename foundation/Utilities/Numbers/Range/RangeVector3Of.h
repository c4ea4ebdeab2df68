#pragma once

#include "engine/Serialization/FieldVisitor.h"
#include "foundation/Utilities/Numbers/RandomExtensions.h"

namespace Utilities::Numbers::Range {

// One authored interval per component of a three-component vector: TRange is the interval
// of one component (RangeFloat, RangeInt) and TVector the vector it checks and draws.
template <class TRange, class TVector>
struct RangeVector3Of {
    TRange x;
    TRange y;
    TRange z;

    RangeVector3Of() = default;
    RangeVector3Of(TRange x_, TRange y_, TRange z_) : x(x_), y(y_), z(z_) {}

    // Every component passes the check of its own range.
    bool Check(const TVector& value) const {
        return x.Check(value.x) && y.Check(value.y) && z.Check(value.z);
    }
    TVector GetRandom() const { return GetRandom(RandomExtensions::Random()); }
    // One draw per component, in the order x, y, z, all from the same generator.
    TVector GetRandom(RandomExtensions::Generator& random) const {
        auto xValue = x.GetRandom(random);
        auto yValue = y.GetRandom(random);
        auto zValue = z.GetRandom(random);
        return {xValue, yValue, zValue};
    }

    void Visit(::Engine::FieldVisitor& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
};

}  // namespace Utilities::Numbers::Range
