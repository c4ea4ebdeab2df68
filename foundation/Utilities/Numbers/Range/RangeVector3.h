#pragma once

#include <cstdint>

#include "engine/Math/Vector3.h"
#include "engine/Serialization/FieldVisitor.h"
#include "foundation/Utilities/Numbers/Range/RangeFloat.h"

namespace Utilities::Numbers::Range {

// One authored float interval per component.
struct RangeVector3 {
    RangeFloat x;
    RangeFloat y;
    RangeFloat z;

    RangeVector3() = default;
    RangeVector3(RangeFloat x_, RangeFloat y_, RangeFloat z_) : x(x_), y(y_), z(z_) {}

    // Every component passes the check of its own range.
    bool Check(const ::Engine::Vector3& value) const {
        return x.Check(value.x) && y.Check(value.y) && z.Check(value.z);
    }
    ::Engine::Vector3 GetRandom() const { return GetRandom(RandomExtensions::Random()); }
    // One draw per component, in the order x, y, z, all from the same generator.
    ::Engine::Vector3 GetRandom(RandomExtensions::Generator& random) const {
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
