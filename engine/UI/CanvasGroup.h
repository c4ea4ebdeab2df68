#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

class SceneObject;

// Alpha and pointer handling for a whole UI subtree. Groups nest: an element's alpha is the
// product of the alphas of every active and enabled group on its object and above it, and
// it blocks raycasts (or allows interaction) only when every such group does. The
// EventSystem's raycast passes through targets under a group that does not block raycasts,
// so they receive no pointer events and what lies below them is hit instead; buttons under
// a group that is not interactable ignore presses.
class CanvasGroup final : public Component {
public:
    float alpha() const noexcept { return _alpha; }
    // Clamped into 0..1.
    void SetAlpha(float value);
    bool blocksRaycasts() const noexcept { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool interactable() const noexcept { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }

    // What the groups on an object and its parents give it (1 and true without groups).
    static float CombinedAlpha(const SceneObject& object);
    static bool BlocksRaycastsAt(const SceneObject& object);
    static bool AllowsInteractionAt(const SceneObject& object);

    void Visit(FieldVisitor& visitor) override;

private:
    float _alpha = 1.0f;
    bool _blocksRaycasts = true;
    bool _interactable = true;
};

}  // namespace Engine
