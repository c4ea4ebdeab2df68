#pragma once

#include "engine/Math/Vector2.h"
#include "foundation/Utilities/Numbers/Range/RangeFloat.h"
#include "foundation/Utilities/Numbers/Range/RangeVector2Of.h"

namespace Utilities::Numbers::Range {

// One authored float interval per component.
using RangeVector2 = RangeVector2Of<RangeFloat, ::Engine::Vector2>;

}  // namespace Utilities::Numbers::Range
