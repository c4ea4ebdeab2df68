/*
 * Copies a pose reference onto an engine transform through one stateless helper, which resolves
 * the handle once and uses that pointer for both writes.
 */
#include "game/Scripts/TransformReference/TransformReferenceExtensions.h"

namespace KalvoraGames::Zelvane {

void TransformReferenceExtensions::ApplyToTransform(const ITransformReference& reference,
                                                    const Engine::Ref<Engine::Transform>& transform) {
    Engine::Transform* target = transform.Get();
    if (target == nullptr) {
        return;
    }
    target->SetPositionAndRotation(reference.Position(), reference.Rotation());
    target->SetLocalScale(reference.Scale());
}

}  // namespace KalvoraGames::Zelvane
