/*
 * Finds a canvas's place in its tree by walking the parent objects, and hands its settings to a
 * field visitor. A canvas not attached to an object counts as its own root.
 */
#include "engine/UI/Canvas.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

bool Canvas::isRootCanvas() const {
    if (!isAttached()) {
        return true;
    }
    auto* parent = sceneObject().parentObject();
    return parent == nullptr || parent->GetComponentInParent<Canvas>(true) == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    if (!isAttached()) {
        return root;
    }
    // Each canvas found replaces the last, so the topmost wins: from the innermost of three, root
    // becomes the middle one, then the outer.
    for (auto* object = sceneObject().parentObject(); object != nullptr; object = object->parentObject()) {
        if (auto* canvas = object->GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return root;
}

void Canvas::Visit(FieldVisitor& visitor) {
    visitor("renderMode", _renderMode);
    visitor("sortingOrder", _sortingOrder);
    visitor("overrideSorting", _overrideSorting);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::Canvas)
