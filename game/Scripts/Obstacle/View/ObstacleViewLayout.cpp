/*
 * Records the object's name without its clone suffix on waking, so that later renaming can restore
 * the template's name on a pooled copy.
 */
#include "game/Scripts/Obstacle/View/ObstacleViewLayout.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "foundation/Utilities/Engine/Extensions.h"

namespace KalvoraGames::Zelvane {

void ObstacleViewLayout::Awake() {
    OriginName = Utilities::Extensions::WithoutCloneNamePart(sceneObject().name());
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::ObstacleViewLayout)
