#pragma once

#include <cstdint>

#include "engine/Math/Vector3Int.h"
#include "engine/Serialization/FieldVisitor.h"
#include "foundation/Utilities/Numbers/Range/RangeInt.h"

namespace Utilities::Numbers::Range {

// One authored integer interval per component.
struct RangeVector3Int {
    RangeInt x;
    RangeInt y;
    RangeInt z;

    RangeVector3Int() = default;
    RangeVector3Int(RangeInt x_, RangeInt y_, RangeInt z_) : x(x_), y(y_), z(z_) {}

    // Every component passes the check of its own range.
    bool Check(const ::Engine::Vector3Int& value) const {
        return x.Check(value.x) && y.Check(value.y) && z.Check(value.z);
    }
    ::Engine::Vector3Int GetRandom() const { return GetRandom(RandomExtensions::Random()); }
    // One draw per component, in the order x, y, z, all from the same generator.
    ::Engine::Vector3Int GetRandom(RandomExtensions::Generator& random) const {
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
