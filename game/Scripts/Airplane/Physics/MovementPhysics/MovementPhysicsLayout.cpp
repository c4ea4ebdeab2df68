/*
 * Keeps the template name of a pooled movement body and registers the component type.
 */
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsLayout.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "foundation/Utilities/Engine/Extensions.h"

namespace KalvoraGames::Zelvane {

void MovementPhysicsLayout::Awake() {
    // Called only to fill the cache, before MovementPhysicsController adds the pilot's name to the
    // object.
    OriginName();
}

const std::string& MovementPhysicsLayout::OriginName() const {
    if (!_hasOriginName) {
        _originName = Utilities::Extensions::WithoutCloneNamePart(sceneObject().name());
        _hasOriginName = true;
    }
    return _originName;
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::MovementPhysicsLayout)
