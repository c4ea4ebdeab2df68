/*
 * Holds a plane object's scene references and remembers its original name.
 */
#include "game/Scripts/Airplane/View/AirplaneViewLayout.h"

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "foundation/Utilities/Engine/Extensions.h"

namespace KalvoraGames::Zelvane {

void AirplaneViewLayout::Awake() {
    // Taken before InitLayout renames the object, so pilot names do not pile up when the pool
    // reuses it.
    _originName = Utilities::Extensions::WithoutCloneNamePart(sceneObject().name());
}

void AirplaneViewLayout::Visit(Engine::FieldVisitor& v) {
    v("Model", Model);
    v("EngineEffect", EngineEffect);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::AirplaneViewLayout)
