/*
 * Registers the layout holder component with the engine's component registry.
 */
#include "game/Scripts/Track/SceneAssetsHolder.h"

#include "engine/Serialization/ComponentRegistry.h"

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::SceneAssetsHolder)
