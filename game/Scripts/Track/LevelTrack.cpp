/*
 * Registers the track template component with the engine's component registry.
 */
#include "game/Scripts/Track/LevelTrack.h"

#include "engine/Serialization/ComponentRegistry.h"

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::LevelTrack)
