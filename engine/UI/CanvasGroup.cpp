/*
 * Works out the joint effect of the canvas groups on an object and its parents. The three static
 * queries share one walk up the parent chain, each folding the groups' values into a single
 * result.
 */
#include "engine/UI/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {
namespace {

// Calls `visit` with every active and enabled group from the object up to the root.
template <class Visit>
void ForEachGroup(const SceneObject& object, Visit&& visit) {
    for (const SceneObject* o = &object; o != nullptr; o = o->parentObject()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (group->isActiveAndEnabled()) {
                visit(*group);
            }
        }
    }
}

float Clamped(float alpha) {
    // std::clamp would hand NaN back, as its comparisons are all false, and one NaN would spoil
    // the whole product in CombinedAlpha.
    return std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace

void CanvasGroup::SetAlpha(float value) {
    _alpha = Clamped(value);
}

float CanvasGroup::CombinedAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    // Two nested groups at 0.5 give 1 * 0.5 * 0.5 = 0.25.
    ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.alpha(); });
    return alpha;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
    bool blocks = true;
    // One false settles the result, though the walk still runs to the root.
    ForEachGroup(object, [&](const CanvasGroup& group) { blocks = blocks && group.blocksRaycasts(); });
    return blocks;
}

bool CanvasGroup::AllowsInteractionAt(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group.interactable(); });
    return allowed;
}

void CanvasGroup::Visit(FieldVisitor& visitor) {
    visitor("alpha", _alpha);
    // The visitor gets the field itself, bypassing SetAlpha, so a value it writes is brought into
    // range here.
    _alpha = Clamped(_alpha);
    visitor("blocksRaycasts", _blocksRaycasts);
    visitor("interactable", _interactable);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::CanvasGroup)
