/*
 * Records which colliders enter the body's trigger and remembers the object's original name, so
 * that its user can rename it freely.
 */
#include "game/Scripts/Airplane/Physics/ObstaclesPhysics/ObstaclesPhysicsLayout.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "foundation/Utilities/Engine/Extensions.h"

namespace KalvoraGames::Zelvane {

ObstaclesPhysicsLayout::ObstaclesPhysicsLayout() {
    // Reserved up front so that usual contact counts do not allocate during a physics step.
    _triggeredColliders.reserve(TriggeredCapacity);
}

const std::string& ObstaclesPhysicsLayout::OriginName() const {
    if (!_hasOriginName) {
        _originName = Utilities::Extensions::WithoutCloneNamePart(sceneObject().name());
        _hasOriginName = true;
    }
    return _originName;
}

void ObstaclesPhysicsLayout::Awake() {
    // Caches the name before anyone renames the object.
    OriginName();
}

void ObstaclesPhysicsLayout::OnEnable() {
    _triggeredColliders.clear();
}

void ObstaclesPhysicsLayout::FixedUpdate() {
    _previousPosition = transform().position();
}

void ObstaclesPhysicsLayout::OnTriggerEnter(Engine::Collider& other) {
    // Only entry is recorded: a collider still touching after a clear is not listed again until it
    // leaves and re-enters.
    _triggeredColliders.push_back(&other);
}

void ObstaclesPhysicsLayout::Visit(Engine::FieldVisitor& v) {
    v("_isDrawGizmos", _isDrawGizmos);
    v("Rigidbody", Rigidbody);
    v("Collider", Collider);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::ObstaclesPhysicsLayout)
