/*
 * Registers the marker component with the engine's component registry.
 */
#include "game/Scripts/Track/DebugSplineProjector.h"

#include "engine/Serialization/ComponentRegistry.h"

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::DebugSplineProjector)
