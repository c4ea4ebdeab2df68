/*
 * Maintains a process-wide list of enabled virtual cameras, from which the live one is chosen, and
 * moves each camera onto its optional targets. Enabling adds a camera and stamps it from a shared
 * counter; disabling or destroying removes it, so the list's raw pointers do not outlive their
 * cameras.
 */
#include "engine/Rendering/VirtualCamera.h"

#include <algorithm>
#include <vector>

#include "engine/Math/Quaternion.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {
namespace {

std::vector<VirtualCamera*>& Enabled() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

std::uint64_t& ActivationCounter() {
    static std::uint64_t counter = 0;
    return counter;
}

}  // namespace

VirtualCamera::~VirtualCamera() {
    Unregister();
}

VirtualCamera* VirtualCamera::highestPriorityCamera() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : Enabled()) {
        if (camera->IsDestroyed() || !camera->isAttached() || !camera->isActiveAndEnabled()) {
            continue;
        }
        // Stamps come from one rising counter, so equal priorities are settled by the larger one:
        // priority 10 with stamp 7 beats priority 10 with stamp 4.
        if (best == nullptr || camera->priority() > best->priority() ||
            (camera->priority() == best->priority() &&
             camera->activationSequence() > best->activationSequence())) {
            best = camera;
        }
    }
    return best;
}

void VirtualCamera::OnEnable() {
    // Removing first keeps the camera from being listed twice.
    Unregister();
    Enabled().push_back(this);
    _activationSequence = ++ActivationCounter();
}

void VirtualCamera::OnDisable() {
    Unregister();
}

void VirtualCamera::Unregister() {
    auto& cameras = Enabled();
    // Does nothing when the camera is not listed, so the destructor may call it after OnDisable.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

void VirtualCamera::LateUpdate() {
    ApplyTargets();
}

void VirtualCamera::ApplyTargets() {
    Transform& own = transform();
    // Following comes first because the look direction below is measured from the new position.
    if (Transform* target = follow()) {
        own.SetPosition(target->position() + target->rotation() * _followOffset);
    }
    if (Transform* target = lookAt()) {
        const Vector3 direction = target->position() - own.position();
        // Facing a target at the camera's own position has no direction: keep the rotation.
        if (direction.sqrMagnitude() > 1e-10f) {
            own.SetRotation(Quaternion::LookRotation(direction, Vector3::up()));
        }
    }
}

void VirtualCamera::Visit(FieldVisitor& visitor) {
    visitor("priority", _priority);
    visitor("lens", _lens);
    visitor("follow", _follow);
    visitor("lookAt", _lookAt);
    visitor("followOffset", _followOffset);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::VirtualCamera)
