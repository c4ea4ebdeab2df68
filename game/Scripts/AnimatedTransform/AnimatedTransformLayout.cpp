/*
 * Derives OriginName on waking and registers the component type; AnimatedTransformController later
 * gives the object that name each time it takes the rig.
 */
#include "game/Scripts/AnimatedTransform/AnimatedTransformLayout.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "foundation/Utilities/Engine/Extensions.h"

namespace KalvoraGames::Zelvane {

void AnimatedTransformLayout::Awake() {
    OriginName = Utilities::Extensions::WithoutCloneNamePart(sceneObject().name());
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::AnimatedTransformLayout)
