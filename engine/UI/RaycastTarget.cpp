#include "engine/UI/RaycastTarget.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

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
