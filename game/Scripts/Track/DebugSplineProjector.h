#pragma once

#include "engine/Scene/Component.h"

namespace KalvoraGames::Zelvane {

// An empty marker component of the authoring tools.
class DebugSplineProjector final : public Engine::Component {};

}  // namespace KalvoraGames::Zelvane
