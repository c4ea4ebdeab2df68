#pragma once

#include "engine/Math/Vector3.h"
#include "foundation/Utilities/Numbers/Range/RangeFloat.h"
#include "foundation/Utilities/Numbers/Range/RangeVector3Of.h"

namespace Utilities::Numbers::Range {

// One authored float interval per component.
using RangeVector3 = RangeVector3Of<RangeFloat, ::Engine::Vector3>;

}  // namespace Utilities::Numbers::Range
