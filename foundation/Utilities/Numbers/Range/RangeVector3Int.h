#pragma once

#include "engine/Math/Vector3Int.h"
#include "foundation/Utilities/Numbers/Range/RangeInt.h"
#include "foundation/Utilities/Numbers/Range/RangeVector3Of.h"

namespace Utilities::Numbers::Range {

// One authored integer interval per component.
using RangeVector3Int = RangeVector3Of<RangeInt, ::Engine::Vector3Int>;

}  // namespace Utilities::Numbers::Range
