/*
 * Links a collider to the physics world for as long as it is enabled: enabling registers it,
 * disabling or destruction removes it while _world is set. The setters change plain fields and
 * raise dirty flags, which the world reads at its next sync.
 */
#include "engine/Physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (_world != nullptr) {
        _world->Remove(*this);
    }
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) {
        return;
    }
    _isTrigger = isTrigger;
    MarkShapeDirty();
}

void Collider::SetCenter(const Vector3& center) {
    _center = center;
    MarkShapeDirty();
}

Rigidbody* Collider::attachedRigidbody() const {
    // Once placed, the body found by the world is the answer; before that the parents are searched
    // for the nearest enabled one.
    if (_world != nullptr && _placed) {
        return _body;
    }
    if (!isAttached()) {
        return nullptr;
    }
    for (const SceneObject* object = &sceneObject(); object != nullptr; object = object->parentObject()) {
        auto* body = object->GetComponent<Rigidbody>();
        if (body != nullptr && body->isActiveAndEnabled()) {
            return body;
        }
    }
    return nullptr;
}

void Collider::Visit(FieldVisitor& visitor) {
    visitor("isTrigger", _isTrigger);
    visitor("center", _center);
    // The visitor may have written new values, so the shape is marked for a rebuild without
    // comparing them.
    MarkShapeDirty();
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDisable() {
    if (_world != nullptr) {
        _world->Remove(*this);
    }
}

void Collider::MarkShapeDirty() {
    _shapeDirty = true;
    if (_world != nullptr) {
        _world->MarkAttachmentsDirty();
    }
}

}  // namespace Engine
