#pragma once

namespace Utilities::Attributes {

// Marks an int field as a layer index for inspectors; it carries no data and changes nothing
// at run time.
struct LayerAttribute {};

}  // namespace Utilities::Attributes
