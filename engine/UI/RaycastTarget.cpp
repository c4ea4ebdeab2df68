/*
 * Keeps one process-wide list of enabled hit targets and tests screen points against a target's
 * rectangle. OnEnable appends to the list, OnDisable and the destructor remove from it, and
 * EnabledTargets exposes it for reading. The entries are raw pointers that own nothing, so a
 * target must be out of the list before its memory goes.
 */
#include "engine/UI/RaycastTarget.h"

#include <algorithm>

#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/UI/RectTransform.h"

namespace Engine {
namespace {

std::vector<RaycastTarget*>& Enabled() {
    static std::vector<RaycastTarget*> targets;
    return targets;
}

}  // namespace

// A target freed without its OnDisable (the whole world reset at once) leaves the list too.
RaycastTarget::~RaycastTarget() {
    std::erase(Enabled(), this);
}

const std::vector<RaycastTarget*>& RaycastTarget::EnabledTargets() {
    return Enabled();
}

void RaycastTarget::OnEnable() {
    Enabled().push_back(this);
}

void RaycastTarget::OnDisable() {
    // Removing a target that is not listed does nothing, so the destructor can repeat this after
    // OnDisable.
    std::erase(Enabled(), this);
}

bool RaycastTarget::Raycast(const Vector2& screenPoint) const {
    const RectTransform* rect = rectTransform();
    return rect != nullptr && rect->WorldRect().Contains(screenPoint);
}

RectTransform* RaycastTarget::rectTransform() const {
    return isAttached() ? GetComponent<RectTransform>() : nullptr;
}

void RaycastTarget::Visit(FieldVisitor& visitor) {
    visitor("raycastTarget", _raycastTarget);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::RaycastTarget)
