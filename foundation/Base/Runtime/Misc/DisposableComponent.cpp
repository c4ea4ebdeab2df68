/*
 * Guards destruction with one flag that both Dispose and OnDestroy set, so whichever comes first
 * turns later Dispose calls into no-ops.
 */
#include "foundation/Base/Runtime/Misc/DisposableComponent.h"

#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Base {

void DisposableComponent::Dispose() {
    if (_hasDisposed) {
        return;
    }
    // Set before Destroy is called, so a Dispose reached from within that call returns at once. A
    // detached component is marked disposed as well.
    _hasDisposed = true;
    if (!isAttached()) {
        return;
    }
    if (IsOwnerOfSceneObject) {
        Engine::Destroy(&sceneObject());
    } else {
        Engine::Destroy(this);
    }
}

void DisposableComponent::Visit(Engine::FieldVisitor& visitor) {
    visitor("IsOwnerOfSceneObject", IsOwnerOfSceneObject);
}

void DisposableComponent::OnDestroy() {
    _hasDisposed = true;
}

}  // namespace KalvoraGames::Base

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Base::DisposableComponent)
