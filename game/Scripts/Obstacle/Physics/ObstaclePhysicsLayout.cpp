/*
 * Gathers the enabled colliders of an obstacle's layout, and records its name on waking and its
 * position at each fixed step.
 */
#include "game/Scripts/Obstacle/Physics/ObstaclePhysicsLayout.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "foundation/Utilities/Engine/Extensions.h"

namespace KalvoraGames::Zelvane {

std::vector<const Engine::Collider*> ObstaclePhysicsLayout::GetColliders() const {
    std::vector<const Engine::Collider*> colliders;
    for (const Engine::Collider* collider : sceneObject().GetComponentsInChildren<Engine::Collider>(false)) {
        // Tested at the time of the call; ObstaclePhysicsController calls this once, so a collider
        // enabled later is not in its set.
        if (collider->enabled()) {
            colliders.push_back(collider);
        }
    }
    return colliders;
}

void ObstaclePhysicsLayout::Awake() {
    // Read once, so a later rename does not reach OriginName.
    OriginName = Utilities::Extensions::WithoutCloneNamePart(sceneObject().name());
}

void ObstaclePhysicsLayout::FixedUpdate() {
    _previousPosition = transform().position();
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::ObstaclePhysicsLayout)
