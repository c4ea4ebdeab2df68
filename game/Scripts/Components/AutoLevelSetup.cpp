/*
 * Registers AutoLevelSetup as a component through the engine's component registry.
 */
#include "game/Scripts/Components/AutoLevelSetup.h"

#include "engine/Serialization/ComponentRegistry.h"

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::AutoLevelSetup)
