/*
 * Moves a scene subtree to one layer, depth first, and cuts the walk short at each inactive
 * object.
 */
#include "game/Scripts/Misc/SharedConstants.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"

namespace KalvoraGames::Zelvane {

void SharedConstants::SetLayerToActiveHierarchy(Engine::SceneObject& root, int layer) {
    // Looks at the object's own flag, not its parents', at every level.
    if (!root.activeSelf()) {
        return;
    }
    root.SetLayer(layer);
    Engine::Transform& transform = root.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        SetLayerToActiveHierarchy(transform.GetChild(i).sceneObject(), layer);
    }
}

}  // namespace KalvoraGames::Zelvane
