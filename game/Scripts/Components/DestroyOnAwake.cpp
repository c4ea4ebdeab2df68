/*
 * Destroys the whole scene object that carries the component, not just the component, and
 * registers the component type.
 */
#include "game/Scripts/Components/DestroyOnAwake.h"

#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"

namespace KalvoraGames::Zelvane {

void DestroyOnAwake::Awake() {
    Engine::Destroy(&sceneObject());
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::DestroyOnAwake)
