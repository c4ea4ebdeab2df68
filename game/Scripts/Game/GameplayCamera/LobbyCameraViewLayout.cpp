/*
 * Hands the lobby rig's two authored references to a field visitor under fixed names and registers
 * the component with the engine.
 */
#include "game/Scripts/Game/GameplayCamera/LobbyCameraViewLayout.h"

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Zelvane {

void LobbyCameraViewLayout::Visit(Engine::FieldVisitor& v) {
    v("Camera", Camera);
    v("AudioListener", AudioListener);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::LobbyCameraViewLayout)
