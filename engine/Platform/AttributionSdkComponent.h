#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

// The attribution SDK's component; the SDK needs one on a scene object that lives for the
// run. It carries no state of its own.
class AttributionSdkComponent final : public Component {};

}  // namespace Engine
