/*
 * Returns a typed item to the pool by way of the scene object that owns it.
 */
#include "game/Scripts/Pool/PreprocessorPool/PreprocessorPool.h"

#include "engine/Core/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "foundation/Base/Runtime/Misc/Log.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

Pooling::EReturnToPoolResult PreprocessorPool::TryReturnItemToPool(Engine::Component* item) {
    if (item == nullptr) {
        Log::Error("Check poolItem for null, before passing it!");
        return Pooling::EReturnToPoolResult::FailedPoolIsNotOwner;
    }
    // IsDestroyed is asked first, so sceneObject() is read only from a live component. Lock then
    // gives the shared pointer that TryReturnToPool takes, or null when the object is gone.
    auto object =
        item->IsDestroyed() ? nullptr : Engine::Ref<Engine::SceneObject>(&item->sceneObject()).Lock();
    if (object == nullptr) {
        Log::Error("Check poolItem.sceneObject for null, before passing it!");
        return Pooling::EReturnToPoolResult::FailedPoolIsNotOwner;
    }
    return _sceneObjectPoolService->TryReturnToPool(object);
}

}  // namespace KalvoraGames::Zelvane
