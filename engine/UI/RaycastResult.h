#pragma once

#include "engine/Core/Ref.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {

// One UI element under a screen point, as the EventSystem's raycast finds it.
struct RaycastResult {
    // The object of the hit raycast target; null for "nothing hit".
    Ref<SceneObject> gameObject;
    // The point that was tested, screen pixels (origin bottom-left).
    Vector2 screenPosition;
    // The sorting order of the canvas the element draws with (higher is on top).
    int sortingOrder = 0;
    // Draw position among the hits of the raycast: later (higher) is drawn on top.
    int depth = 0;
    // Place in the sorted result list (0 = topmost).
    int index = 0;

    bool isValid() const { return static_cast<bool>(gameObject); }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace Engine
