#pragma once

#include "engine/Math/Vector2Int.h"
#include "foundation/Utilities/Numbers/Range/RangeInt.h"
#include "foundation/Utilities/Numbers/Range/RangeVector2Of.h"

namespace Utilities::Numbers::Range {

// One authored integer interval per component.
using RangeVector2Int = RangeVector2Of<RangeInt, ::Engine::Vector2Int>;

}  // namespace Utilities::Numbers::Range
