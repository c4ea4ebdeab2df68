/*
 * Takes objects from the pool service, wraps each in the subclass's handler and, on release,
 * passes the object back.
 */
#include "game/Scripts/Pool/BasePoolWrapper.h"

namespace KalvoraGames::Zelvane {

std::shared_ptr<IPoolObjectHandler> BasePoolWrapper::Get(const std::string& key, Engine::Transform* parent) {
    auto handler = GetHandler(_poolService->Get(key, parent));
    handler->Initialize();
    return handler;
}

// The key is a copy held by the coroutine, so the caller's string may go while the fetch is
// pending.
Engine::Task<std::shared_ptr<IPoolObjectHandler>> BasePoolWrapper::GetAsync(std::string key,
                                                                            Engine::Transform* parent) {
    auto object = co_await _poolService->GetAsync(key, parent);
    auto handler = GetHandler(std::move(object));
    handler->Initialize();
    co_return handler;
}

void BasePoolWrapper::Release(IPoolObjectHandler* handler) {
    if (handler == nullptr) {
        return;
    }
    auto object = handler->SceneObject();
    // A handler that was already disposed has a null object, so releasing it again ends here.
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    static_cast<void>(_poolService->TryReturnToPool(object));
}

}  // namespace KalvoraGames::Zelvane
